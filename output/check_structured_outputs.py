"""Checks the structured outputs (the items document, the CSV, the Foundry actor, the forms
of the hoards one by one and the split among shares) against their schemas and against the
press's own fields.

  check_structured_outputs.py HOARD_CLI WRITE_DRIVER OUTPUT_DIR --largest
  check_structured_outputs.py HOARD_CLI WRITE_DRIVER OUTPUT_DIR WORK_DIR

HOARD_CLI rolls and writes the presses; WRITE_DRIVER writes the press of a press file as it
stands, fields and all (see output/write_driver.cpp), for names no table holds; OUTPUT_DIR holds
the schemas; WORK_DIR takes the press file of hostile names. With --largest only the items
document of the largest press is checked.
"""
import csv
import io
import json
import subprocess
import sys
from html.parser import HTMLParser

import jsonschema

HOSTILE = "Caf\udcc3\udca9 \udcff \"Lair\", <b>&amp;</b>\r\n'x' =1+1 \x01"
PRESSES = [
    ["--seed", "1", "H=1"],
    ["--seed", "7", "--standard-spells", "A=3", "B=2", "C=1", "F=4", "H=5", "R=2", "V=1"],
    ["--seed", "3", "--standard-misc", "--title=" + HOSTILE, "E=6", "P=2", "U=3"],
    ["--seed", "0", "A=0"],
]
LARGEST = ["--seed", "0"] + ["%s=32767" % chr(ord("A") + t) for t in range(22)]
# Parties for --shares, each with the switches it is split with. A share's name may hold any
# character but a comma, an equals sign and a control character.
HOSTILE_SHARE = "Caf\udcc3\udca9 \udcff \"Lair\" <b>&amp;</b> 'x' +1"
PARTIES = [
    ("Aldo,Brin,Cass,Torchbearer=0.5", []),
    ("3", ["--make-change"]),
    ("Aldo=10,Cat=0.5", ["--sell-valuables"]),
    (HOSTILE_SHARE + ",Brin=1.5", ["--make-change", "--sell-valuables"]),
]
KINDS = {"gem": "gemPrint", "jewelry": "jewelryPrint", "special": "specialPrint",
         "magic": "magicItem"}


FLAGS = {"text": [], "json": ["--json"], "markdown": ["--markdown"],
         "journal": ["--foundry-journal"], "press": ["--press"], "items": ["--items"],
         "csv": ["--csv"], "actor": ["--foundry-actor"]}


def run(programs, arguments, as_bytes=False):
    """What FORMAT [--each-hoard] ARGUMENTS... writes, as text, strictly UTF-8, or as the bytes of
    the text for people, which writes a title's and a name's bytes as they stand: a press file's
    press as it stands and a split alone by the write driver, any other press by hoard-cli."""
    hoard_cli, driver = programs
    if arguments[1:2] == ["--press-file"] or arguments[0].startswith("split-"):
        command = [driver] + arguments
    else:
        command = [hoard_cli, *FLAGS[arguments[0]]] + [
            "--separately" if a == "--each-hoard" else a for a in arguments[1:]]
    done = subprocess.run([a.encode("utf-8", "surrogateescape") for a in command],
                          capture_output=True, check=False)
    if done.returncode != 0:
        raise ValueError("%s: exit status %d" % (" ".join(arguments), done.returncode))
    return done.stdout if as_bytes else done.stdout.decode("utf-8")  # strict UTF-8


def shown_list(items, kind):
    """The text of a list field written anew from the items of its kind."""
    lines = []
    for item in (i for i in items if i["kind"] == kind):
        name = item["name"]
        if kind == "magic":
            lines.append(("%dx %s" % (item["count"], name)) if item["count"] > 1 else name)
        elif kind == "special":
            lines.append("%s = %d gold pieces, encumbrance %d cn" % (name, item["value"],
                                                                    item["weightCn"]))
        else:
            lines.append("%s = %d gold pieces" % (name, item["value"]))
    return lines


def field_lines(text):
    """The lines of a list field without their leading blanks and without empty lines."""
    return [line.lstrip(" ") for line in text.split("\r\n") if line]


def strip_inner_blanks(lines):
    # A merged item's "2x" may stand before a name's own signed-form blank: "2x  10 Arrows".
    return [line.replace("x  ", "x ", 1) for line in lines]


def check_items(document, fields, problems, rolled=True):
    """Totals are the items' sums; with fields, the items reproduce their lists line for line,
    and for a rolled press (not one read back from edited fields) equal their totals too."""
    items = document["items"]
    totals = document["totals"]
    for kind, key in (("gem", "gemValue"), ("jewelry", "jewelryValue"),
                      ("special", "specialValue")):
        value = sum(i["value"] for i in items if i["kind"] == kind)
        if value != totals[key]:
            problems.append("%s items add up to %d, not %s" % (kind, value, totals[key]))
        if rolled and fields is not None and str(value) != (fields[key] or "0"):
            problems.append("%s differs from the field %r" % (key, fields[key]))
    coins = document["coins"]
    cents = coins["cp"] + 10 * coins["sp"] + 50 * coins["ep"] + 100 * coins["gp"] + 500 * coins["pp"]
    if round(totals["coinValue"] * 100) != cents:
        problems.append("coinValue %s is not the coins' worth" % totals["coinValue"])
    whole = cents + 100 * (totals["gemValue"] + totals["jewelryValue"] + totals["specialValue"])
    if round(totals["totalValue"] * 100) != whole:
        problems.append("totalValue %s is not the sum of the totals" % totals["totalValue"])
    if fields is None:
        return
    for kind, key in KINDS.items():
        mine = strip_inner_blanks(field_lines("\r\n".join(shown_list(items, kind))))
        theirs = strip_inner_blanks(field_lines(fields[key]))
        if mine != theirs:
            problems.append("the %s items do not reproduce %s line for line" % (kind, key))
    for unit, key in (("cp", "cpPrint"), ("sp", "spPrint"), ("ep", "epPrint"), ("gp", "gpPrint"),
                      ("pp", "ppPrint")):
        if coins[unit] < 2 ** 24 and str(coins[unit]) != (fields[key] or "0"):
            problems.append("%s %d differs from the field %r" % (unit, coins[unit], fields[key]))
    if rolled and any(i["kind"] == "magic" and "category" not in i for i in items):
        problems.append("a magic item of a rolled press has no category")


class Html(HTMLParser):
    """Checks that every element is closed in order."""

    def __init__(self):
        super().__init__()
        self.open = []

    def handle_starttag(self, tag, attrs):
        if tag != "br":
            self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open.pop() != tag:
            raise ValueError("</%s> closes no open <%s>" % (tag, tag))


def check_actor(actor, items_document, problems):
    ids = [actor["_id"]] + [item["_id"] for item in actor["items"]]
    if len(set(ids)) != len(ids):
        problems.append("ids repeat")
    for item in actor["items"]:
        description = item["system"].get("description")
        if description is not None:
            html = Html()
            html.feed(description)
            html.close()
            if html.open:
                problems.append("unclosed HTML in %r" % description)
    expected = sum(1 for i in items_document["items"] if i["kind"] != "magic")
    expected += sum(len([line for line in i["name"].split("\r\n") if line])
                    for i in items_document["items"] if i["kind"] == "magic")
    expected += sum(1 for count in items_document["coins"].values() if count)
    if len(actor["items"]) != expected:
        problems.append("the actor holds %d items, not %d" % (len(actor["items"]), expected))


def check_csv(text, items_document, with_hoard, problems):
    rows = list(csv.reader(io.StringIO(text, newline="")))
    header = ["kind", "category", "name", "count", "value_gp", "weight_cn"]
    if rows[0] != (["hoard"] if with_hoard else []) + header:
        problems.append("CSV header %r" % rows[0])
    body = [row[1:] if with_hoard else row for row in rows[1:]]
    if any(len(row) != len(header) for row in body):
        problems.append("a CSV row has another number of columns")
    if items_document is None:
        return
    names = [row[2] for row in body if row[0] != "coin"]
    if names != [i["name"] for i in items_document["items"]]:
        problems.append("the CSV's names are not the items' names")


def validator(path, many_pages=False):
    with open(path, encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    if many_pages:  # the journal of the hoards one by one has a page per hoard
        del schema["properties"]["pages"]["maxItems"]
    return jsonschema.Draft202012Validator(schema)


def schema_problems(schema, document):
    """The schema's complaints of the items document; equal items, which a large press repeats
    by the million, are validated once."""
    distinct = {json.dumps(item, sort_keys=True): item for item in document["items"]}
    return [e.message for e in schema.iter_errors(dict(document, items=list(distinct.values())))]


def check_items_of(driver, schemas, arguments):
    problems = []
    fields = json.loads(run(driver, ["json"] + arguments))
    document = json.loads(run(driver, ["items"] + arguments))
    problems += schema_problems(schemas["items"], document)
    check_items(document, fields, problems)
    return problems, document


def check_press(driver, schemas, arguments):
    problems, document = check_items_of(driver, schemas, arguments)
    actor = json.loads(run(driver, ["actor"] + arguments))
    problems += [e.message for e in schemas["actor"].iter_errors(actor)]
    check_actor(actor, document, problems)
    check_csv(run(driver, ["csv"] + arguments), document, False, problems)
    return problems


def check_each_hoard(driver, schemas, arguments):
    """The hoards one by one: each seed rolls its hoard again alone, every form is valid."""
    problems = []
    switches = [a for a in arguments if a.startswith("--standard") or a.startswith("--title=")]
    for entry in json.loads(run(driver, ["json", "--each-hoard"] + arguments)):
        (letter, count), = entry["quantities"].items()
        alone = json.loads(run(driver, ["json", "--seed", entry["seed"]] + switches +
                               ["%s=%d" % (letter, count)]))
        if alone != entry["fields"]:
            problems.append("hoard seed %s does not roll again alone" % entry["seed"])
    documents = json.loads(run(driver, ["items", "--each-hoard"] + arguments))
    for document in documents:
        problems += schema_problems(schemas["items"], document)
        check_items(document, None, problems)
    journal = json.loads(run(driver, ["journal", "--each-hoard"] + arguments))
    problems += [e.message for e in schemas["journal"].iter_errors(journal)]
    if len(journal["pages"]) != max(len(documents), 1):
        problems.append("the journal has %d pages" % len(journal["pages"]))
    check_csv(run(driver, ["csv", "--each-hoard"] + arguments), None, True, problems)
    markdown = run(driver, ["markdown", "--each-hoard"] + arguments)
    if markdown.count("\n## Hoard ") != len(documents):
        problems.append("the Markdown has another number of hoard sections")
    return problems


def cents(gold_pieces):
    return round(gold_pieces * 100)


def check_split(document, switches, problems):
    """Every coin, valuable and point of experience of the hoard is in one share or the
    leftover, and with neither switch every cn of it."""
    shares, leftover = document["shares"], document["leftover"]
    coins = document["coins"]
    valuables = [i for i in document["items"] if i["kind"] != "magic"]
    if "--make-change" not in switches and "--sell-valuables" not in switches:
        for unit, count in coins.items():
            held = sum(share["coins"][unit] for share in shares) + leftover["coins"][unit]
            if held != count or leftover["coins"][unit] >= len(shares):
                problems.append("the shares and the leftover hold %d %s of %d" % (held, unit, count))
        weight = sum(share["weightCn"] for share in shares) + sum(leftover["coins"].values())
        if weight != sum(coins.values()) + sum(i["weightCn"] for i in valuables):
            problems.append("the shares and the leftover weigh %d cn" % weight)
    if "--make-change" in switches and any(leftover["coins"][u] for u in ("sp", "ep", "gp", "pp")):
        problems.append("make change leaves %s" % leftover["coins"])
    worth = {"cp": 1, "sp": 10, "ep": 50, "gp": 100, "pp": 500}
    value = sum(cents(share["valueGp"]) for share in shares)
    value += sum(worth[unit] * count for unit, count in leftover["coins"].items())
    if value != cents(document["totals"]["totalValue"]):
        problems.append("the shares and the leftover are worth %d cp, not the hoard's" % value)
    held = sorted((v["kind"], v["name"], v["value"]) for share in shares
                  for v in share["valuables"] for _ in range(v["count"]))
    expected = [] if "--sell-valuables" in switches else sorted(
        (i["kind"], i["name"], i["value"]) for i in valuables)
    if held != expected:
        problems.append("the shares hold %d valuables of %d" % (len(held), len(expected)))
    experience = 100 * sum(share["experience"] for share in shares)
    lost = cents(leftover["experience"])
    if experience + lost != cents(document["totals"]["totalValue"]) or lost >= 100 * len(shares):
        problems.append("the experience of the shares and the %s lost is not the hoard's value"
                        % leftover["experience"])


def check_shares(driver, schemas, arguments):
    """Each party's split in every format that writes one, against the items document."""
    problems = []
    without = {form: run(driver, [form] + arguments) for form in ("items", "markdown")}
    text_without = run(driver, ["text"] + arguments, as_bytes=True)
    for spec, switches in PARTIES:
        party = arguments + ["--shares", spec] + switches
        text = run(driver, ["items"] + party)
        document = json.loads(text)
        problems += schema_problems(schemas["items"], document)
        if dict(document, shares=None, leftover=None) != dict(json.loads(without["items"]),
                                                              shares=None, leftover=None):
            problems.append("the shares change the rest of the items document")
        check_split(document, switches, problems)
        if spec.startswith("Caf") and document["shares"][0]["name"] != (
                "Caf\u00e9 \ufffd \"Lair\" <b>&amp;</b> 'x' +1"):
            problems.append("the share's name reads %r" % document["shares"][0]["name"])
        alone = json.loads(run(driver, ["split-json"] + party))
        if alone != {"shares": document["shares"], "leftover": document["leftover"]}:
            problems.append("the split alone is not the items document's")
        journal = json.loads(run(driver, ["journal"] + party))
        problems += [e.message for e in schemas["journal"].iter_errors(journal)]
        html = Html()
        html.feed(journal["pages"][-1]["text"]["content"])
        html.close()
        if len(journal["pages"]) != 2 or html.open:
            problems.append("the journal's shares are not a page of well-formed HTML")
        markdown = run(driver, ["markdown"] + party)
        if not markdown.startswith(without["markdown"] + "\n## Shares\n"):
            problems.append("the Markdown does not end with the shares")
        untitled = [a for a in party if not a.startswith("--title=")]
        if run(driver, ["text"] + party, True) != text_without + b"\n" + run(
                driver, ["split-text"] + untitled, True):
            problems.append("the text does not end with the split alone")
        rows = list(csv.reader(io.StringIO(run(driver, ["split-csv"] + party), newline="")))
        if [row[1] for row in rows[1:-1]] != [share["name"] for share in document["shares"]]:
            problems.append("the CSV of the split does not name the shares")
    return problems


# List lines that a spreadsheet, a JSON reader or a browser could misread, in every list.
HOSTILE_LINES = ["Star \"Opal\", cut = 2000 gold pieces", "<script>x</script> = 5 gold pieces",
                 "a\nb\rc = 7 gold pieces", "=SUM(A1:A9) = 1 gold pieces"]


def check_hostile_names(driver, schemas, directory):
    """A press file whose lines were edited into hostile names: every structured output keeps
    each name exactly, escaped for its format."""
    problems = []
    fields = json.loads(run(driver, ["json", "--seed", "1", "H=1"]))
    fields["gemPrint"] = "\r\n".join(HOSTILE_LINES)
    fields["magicItem"] = "2x <b>Sword</b> & \"Shield\", +1\r\n'Wand', 3 charges"
    names = [line.rsplit(" = ", 1)[0] for line in HOSTILE_LINES]
    magic = ["<b>Sword</b> & \"Shield\", +1", "'Wand', 3 charges"]
    press = json.loads(run(driver, ["press", "--seed", "1", "H=1"]))
    press["fields"] = fields
    path = "%s/hostile.hoard.json" % directory
    with open(path, "w", encoding="utf-8") as press_file:
        json.dump(press, press_file)
    document = json.loads(run(driver, ["items", "--press-file", path]))
    problems += schema_problems(schemas["items"], document)
    check_items(document, fields, problems, rolled=False)
    if any("category" in i for i in document["items"]):
        problems.append("magic items read back from fields have a category")
    if [i["name"] for i in document["items"] if i["kind"] in ("gem", "magic")] != names + magic:
        problems.append("the items document changed a hostile name")
    rows = list(csv.reader(io.StringIO(run(driver, ["csv", "--press-file", path]), newline="")))
    if [row[2] for row in rows if row[0] in ("gem", "magic")] != names + magic:
        problems.append("the CSV does not read back as its names")
    actor = json.loads(run(driver, ["actor", "--press-file", path]))
    problems += [e.message for e in schemas["actor"].iter_errors(actor)]
    descriptions = [item["system"].get("description") for item in actor["items"]]
    if "<p>&lt;b&gt;Sword&lt;/b&gt; &amp; &quot;Shield&quot;, +1</p>" not in descriptions:
        problems.append("the actor's descriptions are not escaped HTML")
    return problems


def main():
    driver, directory = (sys.argv[1], sys.argv[2]), sys.argv[3]
    schemas = {name: validator("%s/%s.schema.json" % (directory, name.split(" ")[0]),
                               name.endswith("pages"))
               for name in ("items", "foundry_actor", "foundry_journal many pages")}
    schemas["actor"] = schemas.pop("foundry_actor")
    schemas["journal"] = schemas.pop("foundry_journal many pages")
    failures = 0
    checks = ([(lambda *a: check_items_of(*a)[0], LARGEST)] if "--largest" in sys.argv else
              [(check, press) for press in PRESSES
               for check in (check_press, check_each_hoard, check_shares)])
    if "--largest" not in sys.argv:
        checks.append((lambda d, s, a: check_hostile_names(d, s, a[0]), [sys.argv[4]]))
    for check, arguments in checks:
        try:
            problems = check(driver, schemas, arguments)
        except (ValueError, KeyError, TypeError) as error:
            problems = [str(error)]
        for problem in problems:
            print("%s: %s" % (" ".join(arguments)[:200], problem[:300]),
                  file=sys.stderr)
        failures += len(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
