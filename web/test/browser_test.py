"""The page in Debian's headless Chromium, against hoard-cli.

Serves the built web folder with Python's http.server, drives Chromium through chromedriver and
compares what the page shows and downloads with hoard-cli's output for the shown seed.

Environment: HOARD_WEB, the built web folder (build/wasm/web); HOARD_CLI, a hoard-cli;
HOARD_SCREENSHOTS, a folder to save screenshots of the page after a press in (optional).
"""

import functools
import http.server
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
WEB = pathlib.Path(os.environ.get("HOARD_WEB", ROOT / "build/wasm/web"))
CLI = os.environ.get("HOARD_CLI", str(ROOT / "build/release/cli/hoard-cli"))
SCREENSHOTS = os.environ.get("HOARD_SCREENSHOTS")
TYPES = "ABCDEFGHIJKLMNOPQRSTUV"
SINGLE_FIELDS = [
    "cpPrint", "spPrint", "epPrint", "gpPrint", "ppPrint", "TotalCoins", "TotalCoinValue",
    "gemNo", "gemValue", "jewelryNo", "jewelryValue", "TotalValue", "specialNo", "specialValue",
]
LIST_FIELDS = ["gemPrint", "jewelryPrint", "specialPrint", "magicItem"]
ROLL_TIMEOUT = 60
# The largest press takes about 2 s here; twice the 3 s it should take at most leaves room for
# a machine busy with other builds.
LARGEST_PRESS_SECONDS = 6
LONG_TASK_MS = 200

server = None
driver = None
downloads = None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def setUpModule():
    global server, driver, downloads
    handler = functools.partial(QuietHandler, directory=str(WEB))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    downloads = tempfile.TemporaryDirectory()
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.add_argument("--window-size=1280,800")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd(
        "Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads.name}
    )


def tearDownModule():
    driver.quit()
    server.shutdown()
    downloads.cleanup()


def url(fragment=""):
    return f"http://127.0.0.1:{server.server_address[1]}/{fragment}"


def cli(*arguments):
    return subprocess.run([CLI, *arguments], check=True, capture_output=True).stdout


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


def wait_for_message(*starts):
    WebDriverWait(driver, ROLL_TIMEOUT).until(lambda _: message().startswith(starts))
    return message()


def open_page(fragment=""):
    driver.get("about:blank")
    driver.get(url(fragment))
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
    return [row.text for row in driver.find_elements(By.CSS_SELECTOR, f"#{field} .rows div")]


def set_viewport(width, height):
    driver.execute_cdp_cmd(
        "Emulation.setDeviceMetricsOverride",
        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600},
    )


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
            driver.execute_script("document.getElementById('coins-heading').scrollIntoView()")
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
        for button, suffix, flags in (
            ("DownloadJson", ".json", ["--json"]),
            ("DownloadText", ".txt", []),
            ("DownloadMarkdown", ".md", ["--markdown"]),
            ("DownloadFoundry", ".foundry.json", ["--foundry-journal"]),
        ):
            with self.subTest(button=button):
                driver.find_element(By.ID, button).click()
                path = pathlib.Path(downloads.name, f"hoard-{press['seed']}{suffix}")
                WebDriverWait(driver, 20).until(lambda _: path.exists() and path.stat().st_size)
                self.assertEqual(path.read_bytes(), cli(*flags, *cli_arguments(press)))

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
        open_page()
        wait_for_message("Set the quantities")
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
        seconds = time.monotonic() - started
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


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    failed = len(result.failures) + len(result.errors)
    print(f"{result.testsRun - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)
