#!/usr/bin/python3
"""The icon theme folder the build draws: every hicolor size of both application icons as a
square PNG with transparency, both as scalable SVG, and VPDialer's symbolic tray icon in the one
colour a desktop replaces. The desktop entries name icons that are there.
   check-icons.py THEME_DIR RESOURCE_DIR"""
import configparser
import pathlib
import struct
import sys
import xml.etree.ElementTree as ElementTree

SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
IDS = ["com.vantopad.Vantopad", "com.vantopad.VPDialer"]
SVG = "{http://www.w3.org/2000/svg}"

theme, resources = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
problems = []


def png_header(path):
    data = path.read_bytes()[:26]
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
    return width, height, depth, colour_type


for size in SIZES:
    for icon in IDS:
        path = theme / f"{size}x{size}" / "apps" / f"{icon}.png"
        if not path.is_file():
            problems.append(f"missing {path}")
            continue
        header = png_header(path)
        if header is None:
            problems.append(f"{path} is not a PNG picture")
        elif header[:2] != (size, size) or header[3] != 6:
            problems.append(f"{path}: {header[0]}x{header[1]}, colour type {header[3]} "
                            f"instead of {size}x{size} with alpha")

for name in [f"{icon}.svg" for icon in IDS] + ["com.vantopad.VPDialer-symbolic.svg"]:
    path = theme / "scalable" / "apps" / name
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        problems.append(f"{path}: {error}")
        continue
    shapes = root.findall(f"{SVG}path")
    if root.tag != f"{SVG}svg" or not root.get("viewBox") or not shapes:
        problems.append(f"{path} is not an SVG picture with a view box and shapes")
    if name.endswith("-symbolic.svg"):
        for shape in shapes:
            if shape.get("fill") != "currentColor" or shape.get("class") != "ColorScheme-Text":
                problems.append(f"{path}: a shape is not filled with the desktop's colour")
        if root.find(f"{SVG}linearGradient") is not None:
            problems.append(f"{path}: a symbolic icon has a gradient")

for entry in ["com.vantopad.Vantopad.desktop", "com.vantopad.VPDialer.desktop",
              "vpdialer-autostart.desktop"]:
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(resources / entry)
    icon = parser.get("Desktop Entry", "Icon", fallback="")
    if icon not in IDS:
        problems.append(f"{entry} names the icon '{icon}', which the theme does not hold")

for problem in problems:
    print(f"check-icons: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
