"""Checks hoard-cli --foundry-journal against our schema of a Foundry VTT JournalEntry.

  check_foundry_journal.py HOARD_CLI SCHEMA

Rolls a table of presses, validates each journal entry against the schema and checks that its
page's HTML is well-formed and holds the table and the four sections.
"""
import json
import subprocess
import sys
from html.parser import HTMLParser

import jsonschema

PRESSES = [
    ["--seed", "1", "H=1"],
    ["--seed", "7", "--title", "Dragon's <lair> & \"friends\"", "A=3", "H=5", "R=2", "V=1"],
    ["--seed", "3", "--standard-misc", "--title=*Lair* | #1", "P=1"],
    ["--seed", "5", "--title", "Caf\udcc3\udca9 \udcff", "U=40"],
    ["--seed", "0", "A=0"],
]


class Sections(HTMLParser):
    """Collects the headings and checks that every element is closed in order."""

    def __init__(self):
        super().__init__()
        self.open = []
        self.headings = []
        self.tables = 0
        self.in_heading = False

    def handle_starttag(self, tag, attrs):
        self.open.append(tag)
        self.tables += tag == "table"
        self.in_heading = tag == "h2"

    def handle_endtag(self, tag):
        if not self.open or self.open.pop() != tag:
            raise ValueError("</%s> closes no open <%s>" % (tag, tag))
        self.in_heading = False

    def handle_data(self, data):
        if self.in_heading:
            self.headings.append(data)


def main():
    cli, schema_path = sys.argv[1], sys.argv[2]
    with open(schema_path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = 0
    for arguments in PRESSES:
        run = subprocess.run([cli, "--foundry-journal"] + arguments, capture_output=True,
                             check=False)
        label = "hoard-cli --foundry-journal " + " ".join(arguments)
        if run.returncode != 0:
            print("%s: exit status %d: %s" % (label, run.returncode, run.stderr), file=sys.stderr)
            failures += 1
            continue
        entry = json.loads(run.stdout.decode("utf-8"))  # strict: fails on ill-formed UTF-8
        problems = [error.message for error in validator.iter_errors(entry)]
        sections = Sections()
        try:
            sections.feed(entry["pages"][0]["text"]["content"])
            sections.close()
            if sections.open:
                problems.append("unclosed HTML elements: %s" % sections.open)
        except (ValueError, KeyError, IndexError, TypeError) as error:
            problems.append("page HTML: %s" % error)
        if sections.tables != 1 or sections.headings != ["Gems", "Jewelry", "Specials",
                                                         "Magic Items"]:
            problems.append("page HTML holds %d tables and sections %s" %
                            (sections.tables, sections.headings))
        for problem in problems:
            print("%s: %s" % (label, problem), file=sys.stderr)
        failures += len(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
