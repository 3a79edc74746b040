"""The page in Debian's headless Chromium, against hoard-cli.

Serves the built web folder with Python's http.server, drives Chromium through chromedriver and
compares what the page shows and downloads with hoard-cli's output for the shown seed. Every
page is served with the strict Content-Security-Policy the README gives for a web host.

Environment: HOARD_WEB, the built web folder (build/wasm/web); HOARD_CLI, a hoard-cli;
HOARD_AXE, axe-core's axe.min.js (build/web-tools/node_modules/axe-core/axe.min.js);
HOARD_SCREENSHOTS, a folder to save screenshots of the page after a press in (optional).
"""

import functools
import hashlib
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
WEB = pathlib.Path(os.environ.get("HOARD_WEB", ROOT / "build/wasm/web"))
CLI = os.environ.get("HOARD_CLI", str(ROOT / "build/release/cli/hoard-cli"))
AXE = pathlib.Path(
    os.environ.get("HOARD_AXE", ROOT / "build/web-tools/node_modules/axe-core/axe.min.js")
)
SCREENSHOTS = os.environ.get("HOARD_SCREENSHOTS")
TYPES = "ABCDEFGHIJKLMNOPQRSTUV"
SINGLE_FIELDS = [
    "cpPrint", "spPrint", "epPrint", "gpPrint", "ppPrint", "TotalCoins", "TotalCoinValue",
    "gemNo", "gemValue", "jewelryNo", "jewelryValue", "TotalValue", "specialNo", "specialValue",
]
LIST_FIELDS = ["gemPrint", "jewelryPrint", "specialPrint", "magicItem"]
DOWNLOADS = ["DownloadPress", "DownloadText", "DownloadJson", "DownloadItems", "DownloadCsv",
             "DownloadMarkdown", "DownloadFoundry", "DownloadActor"]
# The downloads that write the hoards one by one, with their files' suffixes and formats.
EACH_HOARD_DOWNLOADS = [
    ("DownloadText", ".txt", "text"), ("DownloadJson", ".json", "json"),
    ("DownloadItems", ".items.json", "items"), ("DownloadCsv", ".csv", "csv"),
    ("DownloadMarkdown", ".md", "markdown"), ("DownloadFoundry", ".foundry.json", "journal"),
]
ROLL_TIMEOUT = 60
# The largest press takes about 2 s here; twice the 3 s it should take at most leaves room for
# a machine busy with other builds.
LARGEST_PRESS_SECONDS = 6
LONG_TASK_MS = 200
LARGEST = "&".join(f"{t}=32767" for t in TYPES)
# The policy the README gives for a web host to send.
CSP = (
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self' blob: data:; connect-src 'self'; worker-src 'self'; manifest-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'"
)
# A name that is not localhost, so that a page served under it over http is not secure.
INSECURE_HOST = "hoard.test"

driver = None
downloads = None
servers = {}


class Server:
    """The web folder served on a port of its own, so each serving is an origin of its own.

    wasm: None serves hoard.wasm as it is, "missing" answers 404, "corrupt" cuts it short.
    """

    def __init__(self, folder=WEB, wasm=None):
        self.wasm = wasm
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def end_headers(self):
                self.send_header("Content-Security-Policy", CSP)
                super().end_headers()

            def do_GET(self):
                if self.path.split("?")[0] == "/hoard.wasm" and server.wasm is not None:
                    if server.wasm == "missing":
                        self.send_error(404, "File not found")
                        return
                    body = (folder / "hoard.wasm").read_bytes()[:1000]
                    self.send_response(200)
                    self.send_header("Content-Type", "application/wasm")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                    return
                super().do_GET()

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=str(folder))
        )
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, fragment="", host="127.0.0.1"):
        return f"http://{host}:{self.httpd.server_address[1]}/{fragment}"

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def setUpModule():
    global driver, downloads
    servers["main"] = Server()
    downloads = tempfile.TemporaryDirectory()
    profile = tempfile.mkdtemp(prefix="hoard-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}",
                 f"--host-resolver-rules=MAP {INSECURE_HOST} 127.0.0.1",
                 "--window-size=1280,800"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd(
        "Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads.name}
    )
    driver.execute_cdp_cmd(
        "Browser.grantPermissions",
        {"origin": url().rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
    )


def tearDownModule():
    driver.quit()
    for server in servers.values():
        server.stop()
    downloads.cleanup()


def url(fragment=""):
    return servers["main"].url(fragment)


def cli(*arguments):
    return subprocess.run([CLI, *arguments], check=True, capture_output=True).stdout


FORMAT_FLAGS = {"text": [], "json": ["--json"], "markdown": ["--markdown"],
                "journal": ["--foundry-journal"], "press": ["--press"], "items": ["--items"],
                "csv": ["--csv"], "actor": ["--foundry-actor"]}


def reference_command(format_name, arguments, separately=False):
    """The hoard-cli command that writes format_name, of the hoards one by one when
    separately."""
    return [CLI, *FORMAT_FLAGS[format_name], *(["--separately"] if separately else []),
            *arguments]


def reference(format_name, arguments, separately=False):
    return subprocess.run(
        reference_command(format_name, arguments, separately), check=True, capture_output=True
    ).stdout


def reference_sha256(format_name, arguments, separately=False):
    """The SHA-256 of what the reference writes, read as it comes: documents of a gigabyte."""
    digest = hashlib.sha256()
    with subprocess.Popen(
        reference_command(format_name, arguments, separately), stdout=subprocess.PIPE
    ) as writer:
        for block in iter(lambda: writer.stdout.read(1 << 20), b""):
            digest.update(block)
    if writer.returncode != 0:
        raise subprocess.CalledProcessError(writer.returncode, writer.args)
    return digest.hexdigest()


def file_sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def cli_arguments(press):
    arguments = ["--seed", press["seed"]]
    if press.get("standardSpells"):
        arguments.append("--standard-spells")
    if press.get("standardMisc"):
        arguments.append("--standard-misc")
    if press.get("title"):
        arguments.append(f"--title={press['title']}")
    return arguments + [f"{t}={c}" for t, c in press["quantities"].items() if c]


def message():
    return driver.find_element(By.ID, "message").text


def wait_for_message(*starts, timeout=ROLL_TIMEOUT):
    WebDriverWait(driver, timeout).until(lambda _: message().startswith(starts))
    return message()


def open_page(fragment="", address=None):
    driver.get("about:blank")
    driver.get(address or url(fragment))
    WebDriverWait(driver, ROLL_TIMEOUT).until(
        lambda _: driver.execute_script("return document.readyState") == "complete"
    )


def shown_press():
    """The press in the address, as hoard-cli's arguments read it."""
    fragment = urllib.parse.parse_qs(urllib.parse.urlsplit(driver.current_url).fragment)
    return {
        "seed": fragment["seed"][0],
        "quantities": {t: int(fragment[t][0]) for t in TYPES if t in fragment},
        "standardSpells": fragment.get("spells") == ["standard"],
        "standardMisc": fragment.get("misc") == ["standard"],
        "title": fragment.get("title", [""])[0],
    }


def shown_rows(field):
    return driver.execute_script(
        "return [...document.querySelectorAll(`#${arguments[0]} .rows div`)].map((row) => row.textContent)",
        field,
    )


def set_viewport(width, height):
    driver.execute_cdp_cmd(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600},
    )


def clipboard():
    return driver.execute_async_script(
        "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('failed: ' + e))"
    )


def press_keys(*keys):
    ActionChains(driver).send_keys(*keys).perform()


def with_control(key):
    ActionChains(driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()


def wait_until(condition, timeout=20):
    return WebDriverWait(driver, timeout).until(lambda _: condition())


def roll_the_largest_press(ready=lambda: True, each_hoard=False):
    """Rolls the largest press from the page as it starts, with the box "Each hoard separately"
    checked when each_hoard, and gathers the page thread's long tasks in window.longTasks;
    returns the seconds until the press is shown and ready() holds."""
    open_page()
    wait_for_message("Set the quantities")
    if each_hoard:
        driver.find_element(By.ID, "EachHoard").click()
    driver.execute_script(
        """
        window.longTasks = [];
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
        }).observe({type: 'longtask'});
        for (let i = 0; i < 22; ++i) document.getElementById('NT_' + i).value = '32767';
        """
    )
    started = time.monotonic()
    driver.find_element(By.ID, "go").click()
    wait_for_message("Rolled 720,874 hoards")
    wait_until(ready)
    return time.monotonic() - started


def downloaded(name):
    path = pathlib.Path(downloads.name, name)
    wait_until(lambda: path.exists() and path.stat().st_size)
    return path


class PageTest(unittest.TestCase):
    def assertShowsCliPress(self):
        """Every field the page shows is hoard-cli's for the press in the address."""
        press = shown_press()
        expected = json.loads(cli("--json", *cli_arguments(press)))
        for field in SINGLE_FIELDS:
            self.assertEqual(
                driver.find_element(By.ID, field).text, expected[field], field
            )
        for field in LIST_FIELDS:
            lines = expected[field].split("\r\n") if expected[field] else []
            rows = shown_rows(field)
            self.assertEqual(rows, lines[: len(rows)], field)
            if lines:
                self.assertGreater(len(rows), 0, field)
        return press, expected

    def test_typed_quantities_roll_what_hoard_cli_rolls(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.find_element(By.ID, "NT_7").send_keys("2")  # H
        driver.find_element(By.ID, "NT_0").send_keys("1")  # A
        driver.find_element(By.ID, "Title").send_keys("Dragon's lair")
        driver.find_element(By.ID, "go").click()
        wait_for_message("Rolled 3 hoards")
        press, _ = self.assertShowsCliPress()
        self.assertEqual(press["quantities"], {"A": 1, "H": 2})
        self.assertEqual(press["title"], "Dragon's lair")
        if SCREENSHOTS:
            for width, height in ((1280, 800), (390, 844)):
                set_viewport(width, height)
                time.sleep(0.3)
                driver.save_screenshot(os.path.join(SCREENSHOTS, f"page-{width}.png"))
            driver.execute_script("document.querySelector('.coins').scrollIntoView()")
            time.sleep(0.3)
            driver.save_screenshot(os.path.join(SCREENSHOTS, "page-390-results.png"))
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_a_link_rolls_its_hoard_again(self):
        fragment = "#seed=18446744073709551615&A=3&G=40&R=7&spells=standard&misc=standard&title=Old+keep"
        open_page(fragment)
        wait_for_message("Rolled 50 hoards with seed 18446744073709551615")
        press, _ = self.assertShowsCliPress()
        self.assertEqual(press["quantities"], {"A": 3, "G": 40, "R": 7})
        self.assertTrue(press["standardSpells"] and press["standardMisc"])
        self.assertEqual(driver.find_element(By.ID, "NT_6").get_attribute("value"), "40")
        self.assertFalse(driver.find_element(By.ID, "SpellList").is_selected())
        self.assertFalse(driver.find_element(By.ID, "AC4Book").is_selected())
        self.assertEqual(driver.find_element(By.ID, "Title").get_attribute("value"), "Old keep")

    def test_a_link_that_cannot_be_read_rolls_nothing(self):
        cases = {
            "#seed=12x&H=2": "its seed must be a whole number",
            "#seed=18446744073709551616": "its seed must be a whole number",
            "#seed=1&H=40000": "the quantity of H must be a whole number from 0 to 32767",
            "#seed=1&W=2": "“W=2” is not part of a press",
            "#seed=1&H=1&H=2": "it gives “H” twice",
            "#H=2": "it has no seed",
            "#seed=1&H=1&change=1": "it makes change or sells valuables but has no shares",
            "#seed=1&H=1&shares=2&sell=yes": "“sell=yes” is not part of a press",
        }
        for fragment, reason in cases.items():
            with self.subTest(fragment=fragment):
                open_page(fragment)
                shown = wait_for_message("This link cannot be read")
                self.assertIn(reason, shown)
                self.assertIn("Nothing was rolled", shown)
                self.assertEqual(driver.find_element(By.ID, "TotalValue").text, "0")
                self.assertEqual(shown_rows("gemPrint"), [])

    def test_downloads_are_hoard_clis_documents(self):
        open_page("#seed=99&H=3&S=20&title=Lair")
        wait_for_message("Rolled 23 hoards")
        press = shown_press()
        arguments = cli_arguments(press)
        for button, suffix, expected in (
            ("DownloadJson", ".json", lambda: cli("--json", *arguments)),
            ("DownloadText", ".txt", lambda: cli(*arguments)),
            ("DownloadMarkdown", ".md", lambda: cli("--markdown", *arguments)),
            ("DownloadFoundry", ".foundry.json", lambda: cli("--foundry-journal", *arguments)),
            ("DownloadItems", ".items.json", lambda: reference("items", arguments)),
            ("DownloadCsv", ".csv", lambda: reference("csv", arguments)),
            ("DownloadActor", ".actor.json", lambda: reference("actor", arguments)),
        ):
            with self.subTest(button=button):
                driver.find_element(By.ID, button).click()
                path = downloaded(f"hoard-{press['seed']}{suffix}")
                self.assertEqual(path.read_bytes(), expected())

    def hoard_rows(self):
        """The hoard list's rows in view, each as its text and its link."""
        return driver.execute_script(
            "return [...document.querySelectorAll('#hoardList .rows a')]"
            ".map((link) => [link.textContent, link.getAttribute('href')])"
        )

    def test_each_hoard_separately_lists_the_hoards_and_each_link_rolls_one_alone(self):
        open_page("#seed=31&H=2&A=1&S=3&title=Old+keep")
        wait_for_message("Rolled 6 hoards")
        arguments = cli_arguments(shown_press())
        self.assertFalse(driver.find_element(By.ID, "hoards").is_displayed())
        box = driver.find_element(By.ID, "EachHoard")
        tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.assertIn("Each hoard separately", [
            node.get("name", {}).get("value") for node in tree
            if node.get("role", {}).get("value") == "checkbox"
        ])
        driver.execute_script("arguments[0].focus()", box)
        press_keys(Keys.SPACE)
        wait_for_message("Listed 6 hoards")
        self.assertTrue(box.is_selected())
        expected = json.loads(reference("json", arguments, separately=True))
        headings = [
            line for line in reference("text", arguments, separately=True).decode().split("\n")
            if line.startswith("Hoard ")
        ]
        links = []
        for hoard in expected:
            (kind,) = hoard["quantities"]
            links.append(f"#seed={hoard['seed']}&{kind}=1&title=Old+keep")
        self.assertEqual(self.hoard_rows(), [list(row) for row in zip(headings, links)])
        # The keyboard: the list is one stop, its arrows move the cursor, Enter opens the hoard.
        driver.execute_script("document.getElementById('hoardList').focus()")
        press_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        wait_for_message(f"Rolled 1 hoard with seed {expected[1]['seed']}")
        self.assertEqual(driver.execute_script("return location.hash"), links[1])
        _, fields = self.assertShowsCliPress()
        self.assertEqual(fields, expected[1]["fields"])
        # The mouse, after Back to the press.
        driver.back()
        wait_for_message("Rolled 6 hoards")
        wait_until(lambda: len(self.hoard_rows()) == 6)
        driver.find_elements(By.CSS_SELECTOR, "#hoardList .rows a")[5].click()
        wait_for_message(f"Rolled 1 hoard with seed {expected[5]['seed']}")
        _, fields = self.assertShowsCliPress()
        self.assertEqual(fields, expected[5]["fields"])
        self.assertEqual(len(self.hoard_rows()), 1)
        box.click()
        self.assertFalse(driver.find_element(By.ID, "hoards").is_displayed())

    def test_the_downloads_write_each_hoard_separately(self):
        open_page("#seed=77&H=3&U=2&title=Lair%2C+%22x%22+%3Cb%3E")
        wait_for_message("Rolled 5 hoards")
        press = shown_press()
        arguments = cli_arguments(press)
        driver.find_element(By.ID, "EachHoard").click()
        wait_for_message("Listed 5 hoards")
        for whole in ("DownloadPress", "DownloadActor"):
            self.assertTrue(driver.find_element(By.ID, whole).get_attribute("disabled"), whole)
        for button, suffix, format_name in EACH_HOARD_DOWNLOADS:
            with self.subTest(button=button):
                driver.find_element(By.ID, button).click()
                path = downloaded(f"hoard-{press['seed']}-hoards{suffix}")
                self.assertEqual(path.read_bytes(), reference(format_name, arguments, separately=True))
        driver.find_element(By.ID, "EachHoard").click()
        driver.find_element(By.ID, "DownloadActor").click()
        path = downloaded(f"hoard-{press['seed']}.actor.json")
        self.assertEqual(path.read_bytes(), reference("actor", arguments))

    def test_the_largest_press_lists_its_hoards_and_writes_them_one_by_one(self):
        seconds = roll_the_largest_press(ready=self.hoard_rows, each_hoard=True)
        print(f"largest press with its hoards listed: {seconds:.2f} s", file=sys.stderr)
        arguments = cli_arguments(shown_press())
        headings = subprocess.run(
            ["bash", "-c", 'set -o pipefail; "$0" "$@" | grep "^Hoard "',
             *reference_command("text", arguments, separately=True)],
            check=True, capture_output=True, text=True,
        ).stdout.splitlines()
        self.assertEqual(len(headings), 720874)
        driver.execute_script("document.getElementById('hoardList').focus()")
        for key, end in ((Keys.END, -1), (Keys.HOME, 0)):
            press_keys(key)
            rows = [text for text, _ in self.hoard_rows()]
            self.assertGreater(len(rows), 3)
            self.assertEqual(rows[end], headings[end])
        driver.execute_script(
            "const list = document.getElementById('hoardList');"
            "list.scrollTop = (list.scrollHeight - list.clientHeight) * 0.5;"
            "list.dispatchEvent(new Event('scroll'));"
        )
        rows = [text for text, _ in self.hoard_rows()]
        first = int(rows[0].split()[1]) - 1
        self.assertEqual(rows, headings[first:first + len(rows)])
        self.assertLess(max(driver.execute_script("return window.longTasks"), default=0), LONG_TASK_MS)
        self.assertLess(seconds, LARGEST_PRESS_SECONDS)
        started = time.monotonic()
        driver.find_element(By.ID, "DownloadItems").click()
        path = downloaded(f"hoard-{shown_press()['seed']}-hoards.items.json")
        wait_for_message("Saved", timeout=120)
        print(f"the largest press's hoards one by one as items JSON, saved: "
              f"{time.monotonic() - started:.2f} s", file=sys.stderr)
        self.assertEqual(file_sha256(path), reference_sha256("items", arguments, separately=True))

    def test_the_report_is_copied_and_printed_as_hoard_cli_writes_it(self):
        open_page("#seed=5&H=4&title=Lair")
        wait_for_message("Rolled 4 hoards")
        press = shown_press()
        expected = cli("--report", *cli_arguments(press))
        report_text = "return document.getElementById('report').textContent"
        WebDriverWait(driver, 20).until(lambda _: driver.execute_script(report_text))
        self.assertEqual(driver.execute_script(report_text).encode(), expected)
        driver.execute_cdp_cmd(
            "Browser.grantPermissions",
            {"origin": url().rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]},
        )
        driver.find_element(By.ID, "CopyReport").click()
        wait_for_message("The report is on the clipboard")
        copied = driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('failed: ' + e))"
        )
        self.assertEqual(copied.encode(), expected)
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertTrue(driver.find_element(By.ID, "report").is_displayed())
            self.assertFalse(driver.find_element(By.ID, "press").is_displayed())
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_a_typed_text_that_is_no_quantity_is_refused(self):
        open_page()
        wait_for_message("Set the quantities")
        for limited in ("NT_0", "NT_21", "PrintLimit_0", "PrintLimit_2"):
            self.assertEqual(driver.find_element(By.ID, limited).get_attribute("max"), "32767")
        box = driver.find_element(By.ID, "NT_3")
        box.send_keys("4000")
        box.send_keys("x")  # a number box takes no letter at all
        self.assertEqual(box.get_attribute("value"), "4000")
        for refused in ("-", "e", "0"):  # "40000" is above every quantity
            with self.subTest(refused=refused):
                driver.execute_script("document.getElementById('message').textContent = ''")
                box.send_keys(refused)
                self.assertEqual(box.get_attribute("value"), "4000")
                self.assertEqual(message(), "A quantity is a whole number from 0 to 32767.")
        box.send_keys(Keys.PAGE_UP)
        self.assertEqual(box.get_attribute("value"), "4100")
        box.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(box.get_attribute("value"), "4099")
        for _ in range(3):
            box.send_keys(Keys.PAGE_DOWN)
        self.assertEqual(box.get_attribute("value"), "3799")

    def test_the_keyboard_alone_rolls(self):
        open_page()
        wait_for_message("Set the quantities")
        body = driver.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.TAB)  # the first control: the title
        self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "Title")
        quantity = driver.find_element(By.ID, "NT_1")
        quantity.send_keys("5", Keys.ENTER)
        wait_for_message("Rolled 5 hoards")
        self.assertShowsCliPress()
        tab_stops = []
        for _ in range(60):
            driver.switch_to.active_element.send_keys(Keys.TAB)
            tab_stops.append(driver.switch_to.active_element.get_attribute("id"))
        for control in ("SpellList", "AC4Book", "Clear", "go", "Hardcopy", "DownloadJson",
                        "NT_0", "NT_21", "gemPrint", "magicItem"):
            self.assertIn(control, tab_stops)

    def test_the_module_loads_on_the_page_itself_too(self):
        open_page()
        written = driver.execute_async_script(
            """
            const done = arguments[0];
            import('./hoard.mjs').then(
              (hoard) => done(hoard.json(hoard.roll({quantities: {H: 2, A: 1}, seed: '7'}))),
              (error) => done('failed: ' + error));
            """
        )
        self.assertEqual(written.encode(), cli("--json", "--seed", "7", "H=2", "A=1"))

    def test_every_control_has_an_accessible_name(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.find_element(By.CSS_SELECTOR, "summary").click()  # the print limits
        tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        controls = [
            node for node in tree
            if node.get("role", {}).get("value") in ("textbox", "spinbutton", "checkbox", "button")
        ]
        self.assertGreaterEqual(len(controls), 22 + 3 + 1 + 2 + 8)
        names = [node.get("name", {}).get("value", "") for node in controls]
        self.assertNotIn("", names)
        self.assertIn("Quantity of treasure type V", names)
        self.assertIn("Use AC4 - The Book of Marvelous Magic", names)

    def test_the_largest_press_keeps_the_page_responsive(self):
        seconds = roll_the_largest_press()
        print(f"largest press in headless Chromium: {seconds:.2f} s", file=sys.stderr)
        _, expected = self.assertShowsCliPress()
        gems = expected["gemPrint"].split("\r\n")
        for where in (0.5, 1.0):
            driver.execute_script(
                "const list = document.getElementById('gemPrint');"
                "list.scrollTop = (list.scrollHeight - list.clientHeight) * arguments[0];"
                "list.dispatchEvent(new Event('scroll'));",
                where,
            )
            rows = shown_rows("gemPrint")
            self.assertGreater(len(rows), 3)
            if where == 1.0:
                self.assertEqual(rows, gems[-len(rows):])
            else:
                self.assertIn(rows[0], gems)
        long_tasks = driver.execute_script("return window.longTasks")
        print(f"longest main-thread task: {max(long_tasks, default=0):.0f} ms", file=sys.stderr)
        self.assertLess(max(long_tasks, default=0), LONG_TASK_MS)
        self.assertLess(seconds, LARGEST_PRESS_SECONDS)

    def assertListShowsItsEnds(self, field, lines):
        """End shows the list's last line whole, again and again; Home its first."""
        driver.find_element(By.ID, field).click()
        press_keys(Keys.END)
        height = driver.execute_script(f"return document.getElementById('{field}').scrollHeight")
        for _ in range(3):
            press_keys(Keys.END)
            self.assertEqual(shown_rows(field)[-1], lines[-1], field)
            gap = driver.execute_script(
                """const list = document.getElementById(arguments[0]);
                const rows = list.querySelectorAll('.rows div');
                const box = list.getBoundingClientRect();
                return box.top + list.clientTop + list.clientHeight
                  - rows[rows.length - 1].getBoundingClientRect().bottom;""",
                field,
            )
            self.assertGreaterEqual(gap, -0.5, field)
            self.assertEqual(
                driver.execute_script(f"return document.getElementById('{field}').scrollHeight"),
                height, field,
            )
        press_keys(Keys.HOME)
        self.assertEqual(shown_rows(field)[0], lines[0], field)

    def test_every_line_of_a_list_can_be_seen(self):
        for fragment in ("#seed=3&H=40&S=30&V=20", f"#seed=0&{LARGEST}"):
            with self.subTest(fragment=fragment[:20]):
                open_page(fragment)
                wait_for_message("Rolled")
                _, expected = self.assertShowsCliPress()
                for field in LIST_FIELDS:
                    lines = expected[field].split("\r\n") if expected[field] else []
                    if len(lines) > 12:
                        self.assertListShowsItsEnds(field, lines)

    def test_a_link_takes_its_own_place_in_the_history(self):
        links = {
            "#H=2&seed=7": "#seed=7&H=2",
            "#seed=007&H=02": "#seed=7&H=2",
            "#seed=7&H=2&title=Dragon%27s%20lair": "#seed=7&H=2&title=Dragon%27s+lair",
            "#seed=7&H=2": "#seed=7&H=2",
        }
        for link, canonical in links.items():
            with self.subTest(link=link):
                open_page(link)
                wait_for_message("Rolled 2 hoards with seed 7")
                self.assertEqual(driver.execute_script("return location.hash"), canonical)
                driver.back()
                wait_until(lambda: driver.current_url == "about:blank")

    def test_a_roll_is_a_new_entry_and_back_shows_the_start(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.find_element(By.ID, "NT_7").send_keys("2")
        driver.find_element(By.ID, "go").click()
        wait_for_message("Rolled 2 hoards")
        driver.find_element(By.ID, "NT_0").send_keys("1")
        driver.find_element(By.ID, "go").click()
        wait_for_message("Rolled 3 hoards")
        driver.back()
        wait_for_message("Rolled 2 hoards")
        self.assertShowsCliPress()
        driver.back()
        wait_for_message("Set the quantities")
        self.assertEqual(driver.find_element(By.ID, "TotalValue").text, "0")
        self.assertEqual(driver.find_element(By.ID, "NT_7").get_attribute("value"), "")
        self.assertTrue(driver.find_element(By.ID, "DownloadJson").get_attribute("disabled"))

    def test_a_bad_link_after_a_press_clears_it(self):
        open_page("#seed=5&H=4")
        wait_for_message("Rolled 4 hoards")
        driver.execute_script("location.hash = '#seed=5&H=x'")
        wait_for_message("This link cannot be read")
        self.assertEqual(driver.find_element(By.ID, "TotalValue").text, "0")
        self.assertEqual(shown_rows("magicItem"), [])
        for button in ("CopyReport", "Hardcopy", *DOWNLOADS):
            self.assertTrue(driver.find_element(By.ID, button).get_attribute("disabled"), button)

    def test_a_link_opened_while_a_press_rolls_rolls_after_it(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.execute_script(
            "for (let i = 0; i < 22; ++i) document.getElementById('NT_' + i).value = '32767';"
        )
        driver.find_element(By.ID, "go").click()
        driver.execute_script("location.hash = '#seed=5&H=1'")
        wait_for_message("Rolled 1 hoard with seed 5")
        self.assertEqual(shown_press()["quantities"], {"H": 1})
        self.assertShowsCliPress()

    def test_a_long_value_in_a_link_is_cut_in_the_message(self):
        open_page("#seed=" + "9" * 100000)
        shown = wait_for_message("This link cannot be read")
        self.assertLess(len(shown), 300)
        self.assertLessEqual(
            driver.execute_script("return document.documentElement.scrollWidth"),
            driver.execute_script("return innerWidth"),
        )

    def test_the_title_box_shows_line_breaks_and_the_next_roll_keeps_them(self):
        open_page("#seed=4&A=1&title=Old%0D%0Akeep%0Avault")
        wait_for_message("Rolled 1 hoard")
        self.assertEqual(
            driver.find_element(By.ID, "Title").get_attribute("value"), "Old\nkeep\nvault"
        )
        report = "return document.getElementById('report').textContent"
        wait_until(lambda: driver.execute_script(report))
        self.assertEqual(
            driver.execute_script(report).encode(),
            cli("--report", "--seed", "4", "--title=Old\r\nkeep\nvault", "A=1"),
        )
        driver.find_element(By.ID, "go").click()
        wait_until(lambda: shown_press()["seed"] != "4")
        self.assertEqual(shown_press()["title"], "Old\r\nkeep\nvault")

    def test_rolling_from_the_keyboard_keeps_the_focus_where_it_was(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.find_element(By.ID, "NT_2").send_keys("3", Keys.ENTER)
        wait_for_message("Rolled 3 hoards")
        self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "NT_2")
        driver.execute_script(
            "for (let i = 0; i < 22; ++i) document.getElementById('NT_' + i).value = '32767';"
        )
        driver.find_element(By.ID, "go").send_keys(Keys.SPACE)
        wait_for_message("Rolling 720,874 hoards")
        self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "go")
        wait_for_message("Rolled 720,874 hoards")
        self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "go")

    def test_a_print_limit_shows_the_limit_used_and_steps_the_report(self):
        open_page("#seed=8&H=200")
        wait_for_message("Rolled 200 hoards")
        self.assertGreater(int(driver.find_element(By.ID, "gemNo").text), 130)
        report = "return document.getElementById('report').textContent"
        driver.find_element(By.CSS_SELECTOR, "summary").click()
        box = driver.find_element(By.ID, "PrintLimit_0")
        self.assertEqual(box.get_attribute("value"), "30")
        box.click()
        with_control("a")
        press_keys(Keys.BACKSPACE)
        self.assertEqual(box.get_attribute("value"), "")
        press_keys(Keys.TAB)
        self.assertEqual(box.get_attribute("value"), "30")
        box.send_keys(Keys.PAGE_UP)
        self.assertEqual(box.get_attribute("value"), "130")
        self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "PrintLimit_0")
        expected = cli("--report", "--print-limits", "130,30,30", "--seed", "8", "H=200")
        wait_until(lambda: driver.execute_script(report).encode() == expected)

    def test_the_page_opened_as_a_file_says_it_must_be_served(self):
        open_page(address=(WEB / "index.html").as_uri())
        time.sleep(2)
        notice = message()
        self.assertIn("python3 -m http.server", notice)
        self.assertTrue(driver.find_element(By.ID, "message").is_displayed())
        self.assertFalse(driver.find_element(By.ID, "go").is_displayed())
        driver.execute_script("document.getElementById('press').requestSubmit()")
        time.sleep(0.5)
        self.assertEqual(urllib.parse.urlsplit(driver.current_url).query, "")
        self.assertTrue(driver.current_url.endswith("index.html"))

    def test_serving_conditions(self):
        cases = [
            ("insecure origin", {}, INSECURE_HOST, "Set the quantities"),
            ("missing module binary", {"wasm": "missing"}, "127.0.0.1", "Hoard could not start"),
            ("corrupt module binary", {"wasm": "corrupt"}, "127.0.0.1", "Hoard could not start"),
        ]
        for name, settings, host, start in cases:
            with self.subTest(name):
                server = servers.setdefault(name, Server(**settings))
                open_page(address=server.url("#seed=6&H=3", host=host))
                shown = wait_for_message(start, "Rolled 3 hoards")
                self.assertNotIn("ASSERTIONS", shown)
                if "wasm" in settings:
                    self.assertIn("hoard.wasm", shown)
                    self.assertIn("damaged" if settings["wasm"] == "corrupt" else "404", shown)
                    continue
                press = shown_press()
                driver.find_element(By.ID, "CopyReport").click()
                wait_for_message("The report is on the clipboard")
                open_page()
                self.assertEqual(clipboard().encode(), cli("--report", *cli_arguments(press)))

    def test_the_page_loads_and_rolls_offline(self):
        server = Server()
        open_page(address=server.url())
        wait_for_message("Set the quantities")
        wait_until(lambda: driver.execute_script("return navigator.serviceWorker.controller !== null"))
        server.stop()
        driver.refresh()
        wait_for_message("Set the quantities")
        driver.execute_script("location.hash = '#seed=12&H=2&A=1'")
        wait_for_message("Rolled 3 hoards")
        self.assertShowsCliPress()

    def test_a_new_build_is_picked_up_on_the_next_load(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="hoard-web-"))
        try:
            shutil.copytree(WEB, folder, dirs_exist_ok=True)
            server = Server(folder)
            open_page(address=server.url())
            wait_for_message("Set the quantities")
            wait_until(lambda: driver.execute_script("return navigator.serviceWorker.controller !== null"))
            worker = folder / "sw.js"
            worker.write_text(worker.read_text().replace("const kBuild = '", "const kBuild = 'new"))
            driver.refresh()
            wait_for_message("A new version of Hoard has been installed")
            driver.find_element(By.ID, "Update").click()
            wait_until(lambda: driver.execute_script(
                "return caches.keys().then((names) => names.join())"
            ).startswith("hoard-new"))
            wait_for_message("Set the quantities")
            server.stop()
        finally:
            shutil.rmtree(folder)

    def test_the_page_can_be_installed(self):
        open_page()
        wait_for_message("Set the quantities")
        wait_until(lambda: driver.execute_script("return navigator.serviceWorker.controller !== null"))
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors.get("installabilityErrors"), [])

    def test_a_press_file_is_saved_and_opened_by_picker_and_by_drop(self):
        open_page("#seed=21&H=3&S=5&title=Lair")
        wait_for_message("Rolled 8 hoards")
        press = shown_press()
        driver.find_element(By.ID, "DownloadPress").click()
        path = downloaded(f"hoard-{press['seed']}.hoard.json")
        self.assertEqual(path.read_bytes(), cli("--press", *cli_arguments(press)))
        open_page()
        wait_for_message("Set the quantities")
        driver.execute_script("document.getElementById('PressFile').hidden = false")
        driver.find_element(By.ID, "PressFile").send_keys(str(path))
        wait_for_message(f"Opened {path.name} and rolled it again from its seed")
        self.assertEqual(shown_press(), press)
        self.assertShowsCliPress()
        stored = json.loads(path.read_text())
        stored["fields"]["TotalValue"] = "1"
        open_page()
        wait_for_message("Set the quantities")
        driver.execute_script(
            """const file = new File([arguments[0]], 'changed.hoard.json');
            const transfer = new DataTransfer();
            transfer.items.add(file);
            document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));""",
            json.dumps(stored),
        )
        shown = wait_for_message("Opened changed.hoard.json")
        self.assertIn("Fields that differ: TotalValue.", shown)
        self.assertShowsCliPress()

    def test_roll_with_seed_and_the_copies_of_link_and_command(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.find_element(By.ID, "NT_7").send_keys("2")
        driver.find_element(By.ID, "Title").send_keys("Dragon's lair")
        driver.find_element(By.ID, "RollWithSeed").click()
        seed = driver.find_element(By.ID, "Seed")
        seed.send_keys("18446744073709551616", Keys.ENTER)
        self.assertIn("0 to 18446744073709551615", driver.find_element(By.ID, "seed-problem").text)
        seed.clear()
        seed.send_keys("0042", Keys.ENTER)
        wait_for_message("Rolled 2 hoards with seed 42")
        self.assertShowsCliPress()
        driver.find_element(By.ID, "CopyLink").click()
        wait_for_message("The link is on the clipboard")
        self.assertEqual(clipboard(), driver.current_url)
        driver.find_element(By.ID, "CopyCommand").click()
        wait_for_message("The command is on the clipboard")
        command = clipboard()
        self.assertEqual(command, "hoard-cli --seed 42 '--title=Dragon'\\''s lair' H=2")
        self.assertEqual(driver.find_element(By.ID, "command").text, command)
        ran = subprocess.run(
            ["sh", "-c", command.replace("hoard-cli", '"$0"', 1) + " --json", CLI],
            check=True, capture_output=True,
        ).stdout
        self.assertEqual(ran, cli("--json", "--seed", "42", "--title=Dragon's lair", "H=2"))

    def test_find_goes_through_every_line_of_the_lists(self):
        open_page("#seed=2&H=200&S=40")
        wait_for_message("Rolled 240 hoards")
        _, expected = self.assertShowsCliPress()
        query = "of"
        found = [
            (field, line) for field in LIST_FIELDS if expected[field]
            for line in expected[field].split("\r\n") if query in line.lower()
        ]
        self.assertGreater(len(found), 20)
        with_control("f")
        self.assertEqual(driver.switch_to.active_element.get_attribute("id"), "FindText")
        driver.switch_to.active_element.send_keys(query.upper())
        count = lambda: driver.find_element(By.ID, "find-count").text
        wait_until(lambda: count() == f"1 of {len(found)} matches")
        for index in list(range(1, len(found))) + [0]:
            driver.switch_to.active_element.send_keys(Keys.ENTER)
            wait_until(lambda: count().startswith(f"{index + 1} of"))
            field, line = found[index]
            marked = driver.execute_script(
                "return [...document.querySelectorAll(`#${arguments[0]} .rows div.found`)]"
                ".map((row) => row.textContent)",
                field,
            )
            self.assertEqual(marked, [line])
        driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.ENTER)
        wait_until(lambda: count().startswith(f"{len(found)} of"))

    def test_a_range_of_a_list_is_selected_and_copied(self):
        open_page("#seed=2&H=200")
        wait_for_message("Rolled 200 hoards")
        _, expected = self.assertShowsCliPress()
        lines = expected["magicItem"].split("\r\n")
        driver.find_elements(By.CSS_SELECTOR, "#magicItem .rows div")[1].click()
        ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.END).key_up(Keys.SHIFT).perform()
        with_control("c")
        wait_for_message(f"Copied {len(lines) - 1} lines")
        self.assertEqual(clipboard(), "\r\n".join(lines[1:]))
        with_control("a")
        with_control("c")
        wait_for_message(f"Copied {len(lines)} lines")
        self.assertEqual(clipboard(), expected["magicItem"])

    def test_print_says_how_many_pages_and_asks_above_twenty(self):
        cases = [("#seed=3&H=1", "about 1 page", False), ("#seed=3&H=6000", "pages", True)]
        for fragment, pages, asks in cases:
            with self.subTest(fragment=fragment):
                open_page(fragment)
                wait_for_message("Rolled")
                driver.execute_script("window.printed = 0; window.print = () => ++window.printed;")
                driver.find_element(By.CSS_SELECTOR, "summary").click()
                if asks:
                    limit = driver.find_element(By.ID, "PrintLimit_0")
                    for _ in range(330):
                        limit.send_keys(Keys.PAGE_UP)
                driver.find_element(By.ID, "Hardcopy").click()
                if asks:
                    alert = WebDriverWait(driver, 20).until(lambda d: d.switch_to.alert)
                    self.assertRegex(alert.text, r"^The report takes about [0-9,]+ pages\. Print it\?$")
                    alert.dismiss()
                    wait_for_message("Nothing was printed: the report takes about")
                    self.assertEqual(driver.execute_script("return window.printed"), 0)
                else:
                    wait_for_message(f"Printing the report: {pages}")
                    self.assertEqual(driver.execute_script("return window.printed"), 1)
        open_page()
        wait_for_message("Set the quantities")
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertIn("No treasure has been rolled yet", driver.execute_script(
                "return getComputedStyle(document.getElementById('report'), '::before').content"
            ))
        finally:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    def test_about_gives_the_version_and_licence(self):
        open_page()
        wait_for_message("Set the quantities")
        driver.find_element(By.ID, "About").click()
        version = cli("--version").decode().split("\n")[0].split()[-1]
        self.assertIn(f"Hoard {version}", driver.find_element(By.ID, "about-version").text)
        self.assertIn("GPL-3.0-or-later", driver.find_element(By.ID, "about-license").text)
        driver.find_element(By.ID, "AboutClose").click()
        self.assertFalse(driver.find_element(By.ID, "about-dialog").is_displayed())

    def test_a_gem_line_fits_its_list_at_1280_pixels(self):
        open_page("#seed=2&H=40")
        wait_for_message("Rolled 40 hoards")
        widths = driver.execute_script(
            """const list = document.getElementById('gemPrint');
            return [list.clientWidth, Math.max(...[...list.querySelectorAll('.rows div')].map(
              (row) => row.scrollWidth))];"""
        )
        self.assertGreaterEqual(widths[0], widths[1])

    def shown_split(self):
        """The split table's rows, each a list of its cells' texts, the leftover last."""
        return driver.execute_script(
            "return [...document.querySelectorAll('#split tr')].slice(1).map("
            "(row) => [...row.cells].map((cell) => cell.textContent))"
        )

    def assertShowsCliSplit(self, spec, *switches):
        """The split shown is hoard-cli --items --shares spec's, share for share."""
        items = json.loads(cli("--items", *cli_arguments(shown_press()), "--shares", spec, *switches))
        rows = self.shown_split()
        self.assertEqual(len(rows), len(items["shares"]) + 1)
        for row, share in zip(rows, items["shares"]):
            count = sum(v["count"] for v in share["valuables"])
            self.assertEqual(row[0], share["name"])
            self.assertEqual([int(cell.replace(",", "")) for cell in row[2:8]],
                             [share["coins"][k] for k in ("cp", "sp", "ep", "gp", "pp")] + [count])
            self.assertEqual(int(row[10].replace(",", "")), share["experience"])
            self.assertEqual(int(row[11].replace(",", "")), share["weightCn"])
        leftover = rows[-1]
        self.assertEqual([int(cell.replace(",", "")) for cell in leftover[2:7]],
                         [items["leftover"]["coins"][k] for k in ("cp", "sp", "ep", "gp", "pp")])
        return items

    def forget_party(self):
        driver.execute_script("localStorage.clear()")

    def test_the_party_is_edited_by_keyboard_and_split_as_hoard_cli_splits(self):
        open_page("#seed=9&H=20&S=10")
        wait_for_message("Rolled 30 hoards")
        self.addCleanup(self.forget_party)
        add = driver.find_element(By.ID, "AddShare")
        add.send_keys(Keys.ENTER)  # focuses the new share's name
        name = driver.switch_to.active_element
        self.assertEqual(name.get_attribute("aria-label"), "Name of share 1")
        name.send_keys(Keys.CONTROL, "a")
        entries = driver.execute_script("return history.length")
        name.send_keys("Aldo", Keys.ENTER)  # Enter in a name rolls nothing
        for _ in range(2):
            add.send_keys(Keys.ENTER)
        torch = driver.switch_to.active_element
        self.assertEqual(torch.get_attribute("aria-label"), "Name of share 3")
        torch.send_keys(Keys.CONTROL, "a")
        torch.send_keys("Torchbearer", Keys.TAB)
        portion = driver.switch_to.active_element
        self.assertEqual(portion.get_attribute("aria-label"), "Portion of share 3")
        portion.send_keys(Keys.HOME)  # 0.5
        wait_until(lambda: len(self.shown_split()) == 4
                   and self.shown_split()[2][:2] == ["Torchbearer", "0.5"])
        self.assertEqual(driver.execute_script("return history.length"), entries)
        self.assertTrue(message().startswith("Rolled 30 hoards with seed 9"))
        self.assertShowsCliSplit("Aldo,Share 2,Torchbearer=0.5")
        if SCREENSHOTS:
            driver.execute_script("document.getElementById('party').scrollIntoView()")
            time.sleep(0.3)
            driver.save_screenshot(os.path.join(SCREENSHOTS, "page-party.png"))
        fragment = urllib.parse.parse_qs(urllib.parse.urlsplit(driver.current_url).fragment)
        self.assertEqual(fragment["shares"], ["Aldo,Share 2,Torchbearer=0.5"])

        driver.find_element(By.ID, "MakeChange").send_keys(Keys.SPACE)
        wait_until(lambda: "change" in driver.current_url)
        items = self.assertShowsCliSplit("Aldo,Share 2,Torchbearer=0.5", "--make-change")
        self.assertEqual([items["leftover"]["coins"][k] for k in ("sp", "ep", "gp", "pp")], [0] * 4)
        # Share 2 removed by its button, from the keyboard: the focus goes to the next share.
        driver.find_element(By.CSS_SELECTOR, "[aria-label='Remove share 2']").send_keys(Keys.ENTER)
        self.assertEqual(driver.switch_to.active_element.get_attribute("value"), "Torchbearer")
        wait_until(lambda: len(self.shown_split()) == 3)
        self.assertShowsCliSplit("Aldo,Torchbearer=0.5", "--make-change")

        driver.find_element(By.ID, "SplitCsv").click()
        path = downloaded("hoard-9-split.csv")
        expected = json.loads(cli("--items", *cli_arguments(shown_press()), "--shares",
                                  "Aldo,Torchbearer=0.5", "--make-change"))
        rows = path.read_bytes().decode().split("\r\n")
        self.assertTrue(rows[0].startswith("kind,name,portion,cp,"))
        self.assertTrue(rows[1].startswith(f"share,Aldo,1,{expected['shares'][0]['coins']['cp']},"))
        for suffix in (".txt", ".md"):
            driver.find_element(By.ID, "SplitText" if suffix == ".txt" else "SplitMarkdown").click()
            self.assertIn("Torchbearer", downloaded(f"hoard-9-split{suffix}").read_text())

        # The party is kept for the next visit, and the link carries it to another browser.
        open_page()
        wait_for_message("Set the quantities")
        names = driver.find_elements(By.CSS_SELECTOR, "#share-list input")
        self.assertEqual([n.get_attribute("value") for n in names], ["Aldo", "Torchbearer"])
        self.assertTrue(driver.find_element(By.ID, "MakeChange").is_selected())
        self.forget_party()
        open_page("#seed=9&H=20&S=10&shares=3&sell=1")
        wait_for_message("Rolled 30 hoards")
        wait_until(lambda: len(self.shown_split()) == 4)
        names = driver.find_elements(By.CSS_SELECTOR, "#share-list input")
        self.assertEqual([n.get_attribute("value") for n in names], ["Share 1", "Share 2", "Share 3"])
        self.assertTrue(driver.find_element(By.ID, "SellValuables").is_selected())
        self.assertFalse(driver.find_element(By.ID, "MakeChange").is_selected())
        items = self.assertShowsCliSplit("3", "--sell-valuables")
        self.assertTrue(all(not share["valuables"] for share in items["shares"]))

    def test_a_press_file_keeps_the_party_and_opening_it_shows_the_split_again(self):
        self.addCleanup(self.forget_party)
        # A seed of its own: the downloads of every test share a folder.
        open_page("#seed=23&H=3&shares=Aldo%2CTorch%3D0.5&change=1")
        wait_for_message("Rolled 3 hoards")
        wait_until(lambda: len(self.shown_split()) == 3)
        press = shown_press()
        driver.find_element(By.ID, "DownloadPress").click()
        path = downloaded(f"hoard-{press['seed']}.hoard.json")
        stored = json.loads(path.read_text())
        self.assertEqual(stored.pop("shares"), {
            "party": [{"name": "Aldo", "portion": 1}, {"name": "Torch", "portion": 0.5}],
            "makeChange": True, "sellValuables": False,
        })
        # The rest is hoard-cli's press file, and hoard-cli reads the file with its party.
        self.assertEqual(json.dumps(stored, indent=2, ensure_ascii=False).encode() + b"\n",
                         cli("--press", *cli_arguments(press)))
        self.assertEqual(cli("--from", str(path)), cli(*cli_arguments(press)))

        # Opened where another party is remembered, the file's party is shown and split.
        self.forget_party()
        open_page("#seed=4&H=1&shares=5")
        wait_for_message("Rolled 1 hoard")
        driver.execute_script("document.getElementById('PressFile').hidden = false")
        driver.find_element(By.ID, "PressFile").send_keys(str(path))
        wait_for_message(f"Opened {path.name} and rolled it again from its seed")
        wait_until(lambda: len(self.shown_split()) == 3)
        self.assertEqual(shown_press(), press)
        names = driver.find_elements(By.CSS_SELECTOR, "#share-list input")
        self.assertEqual([n.get_attribute("value") for n in names], ["Aldo", "Torch"])
        self.assertTrue(driver.find_element(By.ID, "MakeChange").is_selected())
        self.assertShowsCliSplit("Aldo,Torch=0.5", "--make-change")

        # A malformed party is refused as any fault of the file is, and nothing is rolled.
        stored["shares"] = {"party": [{"name": "Aldo", "portion": 0}], "makeChange": False,
                            "sellValuables": False}
        driver.execute_script(
            """const file = new File([arguments[0]], 'bad.hoard.json');
            const transfer = new DataTransfer();
            transfer.items.add(file);
            document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true}));""",
            json.dumps(stored),
        )
        shown = wait_for_message("Nothing was rolled")
        self.assertIn("the press file's portion of share 1 is 0, not one of 0.5, 1, 1.5 ... 10", shown)

    def test_the_largest_press_is_split_among_100_shares_and_the_page_stays_responsive(self):
        self.addCleanup(self.forget_party)
        open_page()
        driver.execute_script(
            "localStorage.setItem('hoard.party', JSON.stringify({shares: Array.from({length: 100},"
            " (_, i) => ({name: `Member ${i + 1}`, portion: i % 2 ? '1' : '0.5'})),"
            " makeChange: true, sellValuables: false}))"
        )
        seconds = roll_the_largest_press(ready=lambda: len(self.shown_split()) == 101)
        print(f"largest press split among 100 shares, shown: {seconds:.2f} s", file=sys.stderr)
        spec = ",".join(f"Member {i + 1}" + ("=0.5" if i % 2 == 0 else "") for i in range(100))
        self.assertShowsCliSplit(spec, "--make-change")
        long_tasks = driver.execute_script("return window.longTasks")
        print(f"longest main-thread task: {max(long_tasks, default=0):.0f} ms", file=sys.stderr)
        self.assertLess(max(long_tasks, default=0), LONG_TASK_MS)

    def test_a_bad_party_is_refused_at_its_field(self):
        self.addCleanup(self.forget_party)
        open_page("#seed=9&H=2&shares=Aldo%2CAldo")
        wait_for_message("Rolled 2 hoards")
        problem = driver.find_element(By.ID, "party-problem")
        wait_until(lambda: problem.text != "")
        refused = subprocess.run([CLI, "--seed", "9", "H=2", "--shares", "Aldo,Aldo"],
                                 capture_output=True, text=True)
        self.assertEqual(refused.returncode, 2)
        sentence = refused.stderr.split("': ", 1)[1].strip()
        self.assertEqual(problem.text, f"This party cannot be split: {sentence}.")
        self.assertEqual(driver.find_element(By.CSS_SELECTOR, "[aria-label='Name of share 2']")
                         .get_attribute("aria-invalid"), "true")
        self.assertTrue(driver.find_element(By.ID, "split").get_attribute("hidden"))
        self.assertNotIn("shares=", driver.current_url)
        self.assertTrue(driver.find_element(By.ID, "SplitCsv").get_attribute("disabled"))
        for typed, reason in (("Brin", None), ("", "share 2 has an empty name"),
                              ("12", "share 2's name \"12\""),
                              ("A,B", "may hold no")):
            with self.subTest(typed=typed):
                second = driver.find_element(By.CSS_SELECTOR, "[aria-label='Name of share 2']")
                second.send_keys(Keys.CONTROL, "a")
                second.send_keys(Keys.BACKSPACE)
                if typed:
                    second.send_keys(typed)
                if reason is None:
                    wait_until(lambda: problem.text == "" and len(self.shown_split()) == 3)
                    self.assertIn("shares=Aldo%2CBrin", driver.current_url)
                else:
                    wait_until(lambda: reason in problem.text)
                    self.assertEqual(second.get_attribute("aria-invalid"), "true")

    def axe_violations(self):
        driver.execute_script(AXE.read_text())
        result = driver.execute_async_script(
            "axe.run(document).then((r) => arguments[0](r.violations.map("
            "(v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))))"
        )
        return result

    def test_axe_finds_no_violation(self):
        states = [
            ("at start", 1280, "", "Set the quantities", False),
            ("after a press", 1280, "#seed=9&H=20&S=10", "Rolled", False),
            ("on an error", 1280, "#seed=x", "This link cannot be read", False),
            ("at 390 px", 390, "#seed=9&H=20&S=10", "Rolled", False),
            ("with the hoards listed", 1280, "#seed=9&H=20&S=10", "Rolled", True),
            ("with the hoards listed at 390 px", 390, "#seed=9&H=20&S=10", "Rolled", True),
            ("with the party split", 1280, "#seed=9&H=20&S=10&shares=Aldo%2CTorch%3D0.5", "Rolled", False),
            ("with the party split at 390 px", 390, "#seed=9&H=20&S=10&shares=Aldo%2CTorch%3D0.5&change=1", "Rolled", False),
            ("with a bad party", 1280, "#seed=9&H=2&shares=Aldo%2CAldo", "Rolled", False),
        ]
        try:
            for name, width, fragment, shown, each_hoard in states:
                with self.subTest(name):
                    set_viewport(width, 844 if width < 600 else 800)
                    open_page(fragment)
                    wait_for_message(shown)
                    if each_hoard:
                        driver.find_element(By.ID, "EachHoard").click()
                        wait_for_message("Listed 30 hoards")
                        driver.execute_script("document.getElementById('hoardList').focus()")
                        press_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
                    if "shares=" in fragment:
                        wait_until(lambda: driver.find_element(By.ID, "party-problem").text
                                   or self.shown_split())
                    self.assertEqual(self.axe_violations(), [])
        finally:
            self.forget_party()
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_a_press_announces_one_summary_and_moves_nothing_on_a_phone(self):
        set_viewport(390, 844)
        try:
            open_page()
            wait_for_message("Set the quantities")
            live = driver.execute_script(
                "return document.querySelectorAll('[aria-live], [role=status], [role=alert], "
                "[role=log], output').length"
            )
            self.assertEqual(live, 1)
            driver.execute_script(
                """window.shifts = 0;
                new PerformanceObserver((list) => {
                  for (const entry of list.getEntries()) window.shifts += entry.value;
                }).observe({type: 'layout-shift'});"""
            )
            driver.execute_script("location.hash = '#seed=18446744073709551615&A=3&G=40&R=7'")
            wait_for_message("Rolled 50 hoards")
            driver.execute_script("location.hash = '#seed=1&H=40000'")
            wait_for_message("This link cannot be read")
            time.sleep(0.5)
            self.assertLess(driver.execute_script("return window.shifts"), 0.1)
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    # A test whose subtests fail is listed once for each of them.
    failed = len({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    print(f"{result.testsRun - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
