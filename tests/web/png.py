# SPDX-FileCopyrightText: 2026 The Ostavrin developers
# SPDX-License-Identifier: MIT

"""The browser's PNG screenshots as pixels, read with ImageMagick."""

import subprocess


class Image:
    def __init__(self, width, height, data):
        self.width, self.height, self._data = width, height, data

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self._data[at:at + 3])

    def region(self, x, y):
        """The bounding box (left, top, width, height) of the pixels of the
        colour at (x, y) connected to it, and how many there are."""
        colour = self.pixel(x, y)
        seen = set()
        todo = [(x, y)]
        while todo:
            px, py = todo.pop()
            if (px, py) in seen or not (0 <= px < self.width and 0 <= py < self.height):
                continue
            if self.pixel(px, py) != colour:
                continue
            seen.add((px, py))
            todo += [(px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)]
        xs = [p[0] for p in seen]
        ys = [p[1] for p in seen]
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1), len(seen)


def read(png):
    size = subprocess.run(["identify", "-format", "%w %h", "png:-"], input=png,
                          capture_output=True, check=True).stdout.split()
    data = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png,
                          capture_output=True, check=True).stdout
    return Image(int(size[0]), int(size[1]), data)
