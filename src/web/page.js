// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// The page's side of the front-end: what the program asks of the page's
// elements and timers, and the page's events passed on to the program
// (the ostavrin_* functions it exports). Nothing here decides anything about
// the window: every decision is the program's.
mergeInto(LibraryManager.library, {
  $page: {
    // The elements by their row of the layout table.
    elements: [],
    // Each element's place in the focus order while it is enabled.
    tabIndex: [],
    channel: null,
    posted: [],
    alarmDue: null,
    alarmTimeout: 0,
    report: null,
    // Runs `work` as a task of its own, after the event being handled.
    post: function(work) {
      if (!page.channel) {
        page.channel = new MessageChannel();
        page.channel.port1.onmessage = function() { page.posted.shift()(); };
      }
      page.posted.push(work);
      page.channel.port2.postMessage(0);
    },
    // The alarm: setTimeout counts whole milliseconds, may wake a little
    // early and often wakes most of a millisecond late; so it is set for the
    // whole milliseconds left, and the rest, and any early wake-up, is
    // waited out by messages to the page itself, which come at once.
    armAlarm: function() {
      clearTimeout(page.alarmTimeout);
      page.alarmTimeout = 0;
      if (page.alarmDue === null) return;
      var wait = page.alarmDue - performance.now();
      if (wait >= 1) page.alarmTimeout = setTimeout(page.alarmWoke, Math.floor(wait));
      else page.post(page.alarmWoke);
    },
    alarmWoke: function() {
      page.alarmTimeout = 0;
      var due = page.alarmDue;
      if (due === null) return;
      if (performance.now() < due) { page.armAlarm(); return; }
      page.alarmDue = null;
      _ostavrin_ring(due);
    },
    // A copy of `text` in the program's memory, in UTF-8 and NUL-ended,
    // which the program frees. Written here rather than with emscripten's
    // string helpers, which emscripten 3.1.69 no longer links by default.
    string: function(text) {
      var bytes = new TextEncoder().encode(text);
      var copy = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, copy);
      HEAPU8[copy + bytes.length] = 0;
      return copy;
    },
    // The length of `text` in UTF-8, as the program counts it.
    bytes: function(text) {
      return new TextEncoder().encode(text).length;
    },
  },

  page_bind__deps: ['$page'],
  page_bind: function(row, name) {
    var element = document.getElementById(UTF8ToString(name));
    page.elements[row] = element;
    page.tabIndex[row] = element.getAttribute('tabindex');
    element.dataset.row = row;
  },

  page_listen__deps: ['$page', 'malloc', 'free'],
  page_listen: function(form) {
    var root = document.getElementById(UTF8ToString(form));
    var rowOf = function(target) {
      var row = target && target.dataset ? target.dataset.row : undefined;
      return row === undefined ? -1 : Number(row);
    };
    root.addEventListener('focusin', function(event) {
      _ostavrin_focus(rowOf(event.target));
    });
    root.addEventListener('input', function(event) {
      _ostavrin_input(rowOf(event.target));
    });
    // What a box keeps of a paste is the program's: one line, whatever the
    // browser would make of the line breaks.
    root.addEventListener('paste', function(event) {
      var box = event.target;
      if (rowOf(box) < 0 || !('value' in box) || !event.clipboardData) return;
      event.preventDefault();
      var before = box.value.slice(0, box.selectionStart) +
          event.clipboardData.getData('text/plain');
      var cursor = _malloc(4);
      var kept = _ostavrin_one_line(page.string(before + box.value.slice(box.selectionEnd)),
                                    page.bytes(before), cursor);
      var text = UTF8ToString(kept), bytes = HEAPU32[cursor >> 2], at = 0;
      _free(kept);
      _free(cursor);
      while (at < text.length && page.bytes(text.slice(0, at)) < bytes) ++at;
      box.value = text;
      box.setSelectionRange(at, at);
      box.dispatchEvent(new Event('input', {bubbles: true}));
    });
    root.addEventListener('click', function(event) {
      if (event.target.closest('button') === page.elements[page.button]) _ostavrin_press();
    });
    // Where a press may move the focus is the program's.
    document.addEventListener('mousedown', function(event) {
      var report = page.report && page.report.open && page.report.contains(event.target);
      if (!_ostavrin_pointer(rowOf(event.target.closest('[data-row]')), report ? 1 : 0)) {
        event.preventDefault();
      }
    }, true);
    // Every key, down, repeated and up: its name, and its place on the
    // keyboard, which names a letter whatever the layout makes of it.
    var key = function(motion) {
      return function(event) {
        var held = (event.altKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.shiftKey ? 4 : 0) |
            (event.metaKey ? 8 : 0);
        var at = document.activeElement && document.activeElement.closest('[data-row]');
        if (_ostavrin_key(rowOf(at), page.string(event.key), page.string(event.code), held,
                          motion === 0 && event.repeat ? 1 : motion)) {
          event.preventDefault();
        }
      };
    };
    document.addEventListener('keydown', key(0), true);
    document.addEventListener('keyup', key(2), true);
    window.addEventListener('blur', function() { _ostavrin_blur(); });
    // A hidden page's timers are slowed: on showing, the alarm is set again.
    document.addEventListener('visibilitychange', function() {
      if (!document.hidden) page.armAlarm();
    });
  },

  page_set_back_color__deps: ['$page'],
  page_set_back_color: function(row, css) {
    page.elements[row].style.backgroundColor = UTF8ToString(css);
  },

  page_set_enabled__deps: ['$page'],
  page_set_enabled: function(row, enabled) {
    var element = page.elements[row];
    if ('disabled' in element) { element.disabled = !enabled; return; }
    // An element that is not a form control: out of the focus order, and
    // unable to take the focus, while disabled.
    if (enabled) {
      element.setAttribute('tabindex', page.tabIndex[row]);
      element.removeAttribute('aria-disabled');
    } else {
      element.removeAttribute('tabindex');
      element.setAttribute('aria-disabled', 'true');
    }
  },

  page_enabled__deps: ['$page'],
  page_enabled: function(row) {
    var element = page.elements[row];
    return 'disabled' in element ? !element.disabled : element.hasAttribute('tabindex');
  },

  page_focus__deps: ['$page'],
  page_focus: function(row) {
    page.elements[row].focus();
  },

  page_select__deps: ['$page'],
  page_select: function(row) {
    var element = page.elements[row];
    element.focus();
    element.select();
  },

  page_set_html__deps: ['$page'],
  page_set_html: function(row, html) {
    page.elements[row].innerHTML = UTF8ToString(html);
  },

  page_set_attribute__deps: ['$page'],
  page_set_attribute: function(row, name, value) {
    page.elements[row].setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  page_set_class__deps: ['$page'],
  page_set_class: function(row, name, set) {
    page.elements[row].classList.toggle(UTF8ToString(name), !!set);
  },

  page_set_button__deps: ['$page'],
  page_set_button: function(row) {
    page.button = row;
  },

  page_text__deps: ['$page', 'malloc'],
  page_text: function(row) {
    return page.string(page.elements[row].value);
  },

  // The user's languages, most preferred first, one a line.
  page_languages__deps: ['$page', 'malloc'],
  page_languages: function() {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                       : [navigator.language || ''];
    return page.string(languages.join('\n'));
  },

  // The page in the language the program speaks: its lang and dir, its
  // title, and the manifest written in that language.
  page_set_language: function(tag, dir, title, manifest) {
    var html = document.documentElement;
    html.lang = UTF8ToString(tag);
    html.dir = UTF8ToString(dir);
    document.title = UTF8ToString(title);
    var link = document.querySelector('link[rel=manifest]');
    if (link) link.setAttribute('href', UTF8ToString(manifest));
  },

  page_announce__deps: ['$page'],
  page_announce: function(row, text, kept) {
    var region = page.elements[row];
    var line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    while (region.childElementCount > kept) region.firstElementChild.remove();
  },

  page_now: function() {
    return performance.now();
  },

  page_post__deps: ['$page'],
  page_post: function(task) {
    page.post(function() { _ostavrin_run(task); });
  },

  page_post_after: function(task, milliseconds) {
    setTimeout(function() { _ostavrin_run(task); }, milliseconds);
  },

  page_alarm__deps: ['$page'],
  page_alarm: function(due) {
    page.alarmDue = due < 0 ? null : due;
    page.armAlarm();
  },

  // Opens the report over a page left as it is: the window's controls take
  // no input while it is open (it is modal), but nothing of them is dimmed
  // or hidden, and the status area beside them goes on being read.
  page_open_report__deps: ['$page'],
  page_open_report: function(form, title, text, ok, size) {
    var report = page.report;
    if (!report) {
      report = page.report = document.getElementById('Report');
      report.addEventListener('close', function() {
        page.elements[form].inert = false;
        _ostavrin_dismissed();
      });
      document.getElementById('ReportOk').addEventListener('click', function() { report.close(); });
    }
    document.getElementById('ReportTitle').textContent = UTF8ToString(title);
    document.getElementById('ReportText').textContent = UTF8ToString(text);
    document.getElementById('ReportOk').textContent = UTF8ToString(ok);
    // Placed by its left edge in either direction, as the program places
    // it: never by its right, as a dialog is in a page right to left.
    report.style.right = 'auto';
    report.style.left = '0px';
    report.style.top = '0px';
    page.elements[form].inert = true;
    report.show();
    document.getElementById('ReportOk').focus();
    var box = report.getBoundingClientRect();
    HEAPF64[size >> 3] = box.width;
    HEAPF64[(size >> 3) + 1] = box.height;
  },

  page_close_report__deps: ['$page'],
  page_close_report: function() {
    if (page.report && page.report.open) page.report.close();
  },

  page_report_size: function(size) {
    var report = document.getElementById('Report');
    report.style.left = '0px';
    report.style.top = '0px';
    var box = report.getBoundingClientRect();
    HEAPF64[size >> 3] = box.width;
    HEAPF64[(size >> 3) + 1] = box.height;
  },

  // A phone turned or the browser zoomed: the report is placed again.
  page_follow_viewport: function() {
    addEventListener('resize', function() { _ostavrin_resized(); });
  },

  page_place_report: function(left, top) {
    var report = document.getElementById('Report');
    report.style.left = left + 'px';
    report.style.top = top + 'px';
  },

  // The element's place in the viewport and the viewport's size, in CSS pixels.
  page_place__deps: ['$page'],
  page_place: function(row, place) {
    var box = page.elements[row].getBoundingClientRect();
    var values = [box.left, box.top, box.width, box.height,
                  document.documentElement.clientWidth, document.documentElement.clientHeight];
    for (var i = 0; i < values.length; ++i) HEAPF64[(place >> 3) + i] = values[i];
  },

  page_set_place__deps: ['$page'],
  page_set_place: function(row, left, top, width, height) {
    var style = page.elements[row].style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  page_set_hit_place__deps: ['$page'],
  page_set_hit_place: function(row, left, top, width, height) {
    var hit = document.querySelector('label.hit[for="' + page.elements[row].id + '"]');
    if (!hit) return;
    hit.style.left = left + 'px';
    hit.style.top = top + 'px';
    hit.style.width = width + 'px';
    hit.style.height = height + 'px';
  },

  page_font_size__deps: ['$page'],
  page_font_size: function(row) {
    return parseFloat(getComputedStyle(page.elements[row]).fontSize);
  },

  page_set_font_size__deps: ['$page'],
  page_set_font_size: function(row, pixels) {
    page.elements[row].style.fontSize = pixels + 'px';
  },

  page_text_room__deps: ['$page'],
  page_text_room: function(row, room) {
    var element = page.elements[row], style = getComputedStyle(element);
    HEAPF64[room >> 3] = element.clientWidth - parseFloat(style.paddingLeft) -
        parseFloat(style.paddingRight);
    HEAPF64[(room >> 3) + 1] = element.clientHeight - parseFloat(style.paddingTop) -
        parseFloat(style.paddingBottom);
  },

  page_measure__deps: ['$page'],
  page_measure: function(row, text, pixels, extent) {
    if (!page.measure) page.measure = document.createElement('canvas').getContext('2d');
    var style = getComputedStyle(page.elements[row]);
    page.measure.font = style.fontStyle + ' ' + style.fontWeight + ' ' + pixels + 'px ' +
        style.fontFamily;
    var metrics = page.measure.measureText(UTF8ToString(text));
    HEAPF64[extent >> 3] = metrics.width;
    HEAPF64[(extent >> 3) + 1] = metrics.fontBoundingBoxAscent;
  },
});
