#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""The page in a German, a Japanese and an Arabic browser, in headless
Chromium: its language and direction, its window, status, report and
accessibility tree as the browser shows them and tells a screen reader.

usage: language_test.py chromium SITE PLACES OUTPUT [unittest arguments]
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import engines  # noqa: E402
import page_test  # noqa: E402


class Browser(page_test.Page):
    """The page's helpers and set-up, without the English page's tests, in a
    Chromium whose user reads LANGUAGE."""
    LANGUAGE = "en-US"

    def text_of(self, name):
        return self.js("return document.getElementById(arguments[0]).textContent", name)

    @classmethod
    def setUpClass(cls):
        cls.server = page_test.site_server.serve(page_test.SITE,
                                                 handler=page_test._RecordingHandler)
        cls.engine = engines.Chromium(page_test.OUTPUT, language=cls.LANGUAGE)
        cls.places = page_test.read_places()
        cls.grey = page_test.WINDOW_GREYS["chromium"]


for name in [n for n in dir(page_test.Page) if n.startswith("test_")]:
    setattr(Browser, name, None)


class German(Browser):
    LANGUAGE = "de-DE,de"

    def test_the_page_window_and_accessibility_tree_are_german(self):
        self.assertEqual(self.js("return [document.documentElement.lang, document.documentElement.dir,"
                                 " document.title]"), ["de", "ltr", "Brannoks Ampel"])
        self.assertEqual(self.js("return document.querySelector('link[rel=manifest]')"
                                 ".getAttribute('href')"), "manifest-de.webmanifest")
        self.assertEqual(self.caption(), "Timer starten")
        self.screenshot("german-window.png")
        self.assertEqual(self.accessibility_tree(), [
            'RootWebArea "Brannoks Ampel" focused=True',
            '  radiogroup "Ampelgehäuse"',
            '    radio "Rote Lampe" checked=false',
            '    radio "Gelbe Lampe" checked=false',
            '    radio "Grüne Lampe" focused=True checked=true',
            '  textbox "Dauer für Grün (ms)" description="Von 0 bis 2147483647 ms; 0 hält die '
            'Phase Grün (Alt+G)" keyshortcuts=Alt+G controls=Picture1',
            '  textbox "Dauer für Gelb (ms)" description="Von 0 bis 2147483647 ms; 0 hält die '
            'Phase Gelb (Alt+Y)" keyshortcuts=Alt+Y controls=Picture2',
            '  textbox "Dauer für Rot (ms)" description="Von 0 bis 2147483647 ms; 0 hält die '
            'Phase Rot (Alt+R)" keyshortcuts=Alt+R controls=Picture3',
            '  button "Timer starten" keyshortcuts=Alt+S',
            '  status "Angehalten auf Grün" live=polite atomic=False',
        ])

    def test_a_decimal_comma_is_refused_with_a_german_report(self):
        self.type_into("Text1", "2,5")
        self.click("Picture1")
        self.press()
        self.wait_for(self.report_open, "the report never opened")
        self.assertEqual(self.text_of("ReportTitle"), "Brannoks Ampel: ungültige Dauer")
        self.assertEqual(
            self.js("return document.getElementById('ReportText').textContent"),
            "Das Dauerfeld für Grün enthält \u201e2,5\u201c, und das ist keine Zahl von "
            "Millisekunden: Nach \u201e2\u201c folgt \u201e,\u201c, und das ist "
            "keine Ziffer 0\u00a0bis\u00a09.\n\nDie Ampel wurde nicht gestartet. Korrigieren Sie "
            "die Dauer für Grün und drücken Sie erneut \u201eTimer\u00a0starten\u201c.")
        self.assertEqual(self.text_of("ReportOk"), "OK")
        dialog = [line.strip() for line in self.accessibility_tree() if "dialog" in line]
        self.assertTrue(dialog[0].startswith(
            'alertdialog "Brannoks Ampel: ungültige Dauer" description="Das Dauerfeld für Grün'),
            dialog)
        self.screenshot("german-report.png")
        self.click("ReportOk")
        self.wait_for(lambda: self.focus() == "Text1", "the box never got the focus back")
        self.assertEqual(self.status(),
                         "Angehalten auf Grün. Die Dauer für Grün ist keine Zahl.")


class ShownLanguage(Browser):
    """A language's page: its lang, dir and title, caption and status, and the
    title of the report of a refused duration, with screenshots."""
    # lang, dir, title, caption, status, box, typed, report title, screenshots' name
    SHOWN = None

    def check_page(self):
        lang, direction, title, caption, status, box, typed, report, name = self.SHOWN
        self.assertEqual(self.js("return [document.documentElement.lang, document.documentElement.dir,"
                                 " document.title]"), [lang, direction, title])
        self.assertEqual(self.caption(), caption)
        self.assertEqual(self.status(), status)
        self.screenshot(f"{name}-window.png")
        self.type_into(box, typed)
        self.click("Picture1")
        self.press()
        self.wait_for(self.report_open, "the report never opened")
        self.assertEqual(self.text_of("ReportTitle"), report)
        self.screenshot(f"{name}-report.png")


class Japanese(ShownLanguage):
    LANGUAGE = "ja-JP,ja"
    SHOWN = ("ja", "ltr", "ブラノックの信号機", "開始(S)", "青で停止中", "Text3", "1.5e3",
             "ブラノックの信号機: 時間が正しくありません", "japanese")

    def test_the_page_is_japanese(self):
        self.check_page()


class Arabic(ShownLanguage):
    LANGUAGE = "ar-EG,ar"
    SHOWN = ("ar", "rtl", "إشارة مرور برانوك", "تشغيل(S)", "متوقفة على الضوء الأخضر", "Text1", "",
             "إشارة مرور برانوك: مدة غير صالحة", "arabic")

    def test_the_page_is_arabic_and_right_to_left(self):
        self.check_page()


if __name__ == "__main__":
    sys.exit(page_test.main())
