#!/usr/bin/python3
"""The translations of the desktop entries and the AppStream metainfo: every language the
programs come in has a complete .po file (no text untranslated or fuzzy, none missing or left
over from older English texts), and the files msgfmt merged in the build carry each language's
texts. The program names stay as they are; the search words keep the English ones.
   translations.py SOURCE_DIR DESKTOP_DIR METAINFO_DIR"""
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

LANGUAGES = ["de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN", "ar"]
ENTRIES = ["com.vantopad.Vantopad.desktop", "com.vantopad.VPDialer.desktop",
           "vpdialer-autostart.desktop"]
METAINFO = ["com.vantopad.Vantopad.metainfo.xml", "com.vantopad.VPDialer.metainfo.xml"]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Where the metainfo's translated texts are, and whether a translation must differ from the
# English (a program's name must not; a search word may, by chance, be the same).
METAINFO_TEXTS = [("name", False), ("summary", True), ("description/p", True),
                  ("description/ul/li", True), ("keywords/keyword", False),
                  ("screenshots/screenshot/caption", True)]

source, entry_dir, metainfo_dir = (pathlib.Path(argument) for argument in sys.argv[1:4])
po_dir = source / "resources" / "po"
problems = []

listed = [word for line in (po_dir / "LINGUAS").read_text().splitlines()
          if not line.startswith("#") for word in line.split()]
problems += [f"LINGUAS lacks {language}" for language in LANGUAGES if language not in listed]

for language in listed:
    po = po_dir / f"{language}.po"
    if not po.is_file():
        problems.append(f"LINGUAS names {language}, but there is no {po.name}")
        continue
    run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", str(po)],
                         capture_output=True, text=True)
    report = run.stderr.strip()
    if run.returncode != 0 or not re.fullmatch(r"\d+ translated messages?\.", report):
        problems.append(f"{po.name} is not complete: {report}")
    if not re.search(rf'^"Language: {re.escape(language)}\\n"$', po.read_text(), re.M):
        problems.append(f"{po.name} does not say it is in {language}")

check = subprocess.run([str(source / "scripts" / "update-desktop-po"), "--check"],
                       capture_output=True, text=True)
if check.returncode != 0:
    problems.append(check.stderr.strip())


def desktop_entry(path):
    """The keys of the [Desktop Entry] group, as they are written."""
    keys, group = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("["):
            group = line
        elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            keys[key.strip()] = value.strip()
    return keys


for name in ENTRIES:
    path = entry_dir / name
    if not path.is_file():
        problems.append(f"{path} was not written")
        continue
    keys = desktop_entry(path)
    for language in LANGUAGES:
        if keys.get(f"Name[{language}]") != keys["Name"]:
            problems.append(f"{name}: Name[{language}] is {keys.get(f'Name[{language}]')!r}, "
                            f"not the program's name {keys['Name']!r}")
        for key in ("GenericName", "Comment"):
            translated = keys.get(f"{key}[{language}]")
            if key in keys and (not translated or translated == keys[key]):
                problems.append(f"{name}: {key}[{language}] is not translated")
        if "Keywords" in keys:
            words = keys.get(f"Keywords[{language}]", "")
            english = keys["Keywords"].rstrip(";").split(";")
            own = [word for word in words.rstrip(";").split(";") if word and word not in english]
            if not words.endswith(";") or not own:
                problems.append(f"{name}: Keywords[{language}] is {words!r}, not a list of "
                                "translated words each followed by a semicolon")
            missing = [word for word in english if word not in words.split(";")]
            if missing:
                problems.append(f"{name}: Keywords[{language}] lacks the English {missing}")

for name in METAINFO:
    path = metainfo_dir / name
    if not path.is_file():
        problems.append(f"{path} was not written")
        continue
    component = ElementTree.parse(path).getroot()
    for where, must_differ in METAINFO_TEXTS:
        elements = component.findall(where)
        english = [element.text for element in elements if LANG not in element.attrib]
        if not english and where in ("name", "summary"):
            problems.append(f"{name}: no {where}")
        for language in LANGUAGES:
            translated = [" ".join((element.text or "").split()) for element in elements
                          if element.get(LANG) == language]
            if len(translated) != len(english):
                problems.append(f"{name}: {len(translated)} {where} in {language} for "
                                f"{len(english)} in English")
            elif where == "name" and translated != english:
                problems.append(f"{name}: the name in {language} is {translated}")
            elif must_differ and set(translated) & {" ".join(text.split()) for text in english}:
                problems.append(f"{name}: a {where} in {language} is the English one")

for problem in problems:
    print(f"translations: {problem}", file=sys.stderr)
sys.exit(1 if problems else 0)
