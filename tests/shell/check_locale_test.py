#!/usr/bin/env python3
"""The build's locale check (tools/check_locale.py) on small folders of documents: a complete set
passes, and each kind of gap fails with a line naming the file and the key; the game's own folder
passes.

usage: check_locale_test.py TOOL ASSETS_LOCALE_FOLDER
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = None
GAME_LOCALE = None


def run(folder):
    result = subprocess.run([sys.executable, TOOL, "--default", "en", folder],
                            capture_output=True, text=True, check=False)
    return result.returncode, result.stderr


def write(folder, name, lang, texts):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        json.dump({"lang": lang, "texts": [{"key": k, "value": v} for k, v in texts]}, f)


class CheckLocaleTest(unittest.TestCase):
    def test_the_games_documents_pass(self):
        self.assertEqual(run(GAME_LOCALE), (0, ""))

    def test_each_gap_fails_naming_file_and_key(self):
        complete = [("go", "GO"), ("level", "LEVEL {0}")]
        cases = [
            # (the French texts, a line the check must print)
            ([("go", "PARTEZ")], 'fr.json: key "level" is missing (it is in en.json)'),
            ([("go", "PARTEZ"), ("level", "NIVEAU"), ], 'fr.json: key "level" has 0 "{0}", en.json has 1'),
            ([("go", " "), ("level", "NIVEAU {0}")], 'fr.json: key "go" has an empty value'),
            ([("go", "A"), ("go", "B"), ("level", "NIVEAU {0}")], 'fr.json: key "go" appears more than once'),
            (complete + [("extra", "EN PLUS")], 'en.json: key "extra" is missing (it is in fr.json)'),
        ]
        for fr, line in cases:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as folder:
                write(folder, "en.json", "en", complete)
                write(folder, "fr.json", "fr", fr)
                code, err = run(folder)
                self.assertEqual(code, 1)
                self.assertIn(line, err)

    def test_unreadable_or_misnamed_documents_fail(self):
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "en.json", "en", [("go", "GO")])
            write(folder, "de.json", "fr", [("go", "LOS")])
            with open(os.path.join(folder, "es.json"), "w", encoding="utf-8") as f:
                f.write('{"lang": "es", "texts": [')
            code, err = run(folder)
            self.assertEqual(code, 1)
            self.assertIn('de.json: "lang" is "fr", the file name says "de"', err)
            self.assertIn("es.json: cannot be read", err)

    def test_a_missing_default_language_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "fr.json", "fr", [("go", "PARTEZ")])
            self.assertEqual(run(folder), (1, "locale: en.json: the default language is missing\n"))


if __name__ == "__main__":
    TOOL, GAME_LOCALE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
