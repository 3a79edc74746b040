"""Times the page in headless Chromium against hoard-cli --json, in the same run.

Opens the link of the largest press (every type at 32767, seed 2026) on the page served
locally with the strict Content-Security-Policy of the tests, and takes the time from the
navigation's start to the first frame drawn after the page says it rolled, when every result
field is set. One load warms the caches, five are timed; then hyperfine times hoard-cli --json
of the same press to /dev/null (-N -w 1 -r 5), and the medians and their ratio are printed.
Given several web folders (a build before a change and after it), each is timed in turn.

    HOARD_CLI=build/release/cli/hoard-cli /usr/bin/python3 web/bench/page_speed.py [WEB_FOLDER...]

WEB_FOLDER defaults to build/wasm/web, HOARD_CLI to build/release/cli/hoard-cli.
"""

import json
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "web/test"))
from browser_test import Server  # noqa: E402  (the tests' server, with their policy)

RUNS = 5
SEED = "2026"
TYPES = "ABCDEFGHIJKLMNOPQRSTUV"
QUANTITIES = [f"{t}=32767" for t in TYPES]
FRAGMENT = f"#seed={SEED}&" + "&".join(QUANTITIES)
ROLLED = "Rolled 720,874 hoards"
TIMEOUT = 60

# Set before the page's own scripts run: the time of the first frame after the message says
# the press was rolled, on the clock that starts with the navigation.
WATCH = """
new MutationObserver((changes, observer) => {
  const message = document.getElementById('message');
  if (message === null || !message.textContent.startsWith(%s)) return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => { window.hoardShown = performance.now(); }));
}).observe(document, {childList: true, subtree: true, characterData: true});
""" % json.dumps(ROLLED)


def page_seconds(web):
    server = Server(folder=web)
    profile = tempfile.TemporaryDirectory(prefix="hoard-bench-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile.name}", "--window-size=1280,800"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        times = []
        for run in range(RUNS + 1):
            driver.get("about:blank")
            driver.get(server.url(FRAGMENT))
            shown = WebDriverWait(driver, TIMEOUT).until(
                lambda d: d.execute_script("return window.hoardShown ?? null")
            )
            if run > 0:
                times.append(shown / 1000)
        return times
    finally:
        driver.quit()
        server.stop()
        profile.cleanup()


def cli_seconds(cli):
    with tempfile.NamedTemporaryFile(suffix=".json") as runs:
        command = " ".join([cli, "--json", "--seed", SEED, *QUANTITIES])
        subprocess.run(["hyperfine", "-N", "-w", "1", "-r", str(RUNS), "--style", "none",
                        "--output", "null", "--export-json", runs.name, command],
                       check=True, stdout=subprocess.DEVNULL)
        return json.load(open(runs.name))["results"][0]["times"]


def main():
    webs = [pathlib.Path(web).resolve() for web in sys.argv[1:]] or [ROOT / "build/wasm/web"]
    cli = os.environ.get("HOARD_CLI", str(ROOT / "build/release/cli/hoard-cli"))
    pages = [page_seconds(web) for web in webs]
    json_median = statistics.median(cli_seconds(cli))
    print(f"hoard-cli --json to /dev/null: median {json_median:.3f} s")
    for web, page in zip(webs, pages):
        page_median = statistics.median(page)
        print(f"page {web}, link to every field shown: median {page_median:.3f} s "
              f"({', '.join(f'{t:.3f}' for t in page)}), {page_median / json_median:.2f}x --json")


if __name__ == "__main__":
    main()
