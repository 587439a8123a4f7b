#!/usr/bin/python3
# The page as a new user meets it over a phone's network: Lighthouse's mobile preset (its simulated slow 4G
# and a processor four times slower), the page and the bare page served in turn from 127.0.0.1 by a server
# that gzips as web hosts do (level 6). Prints the medians of first and largest contentful paint and of the
# bytes sent, and the page's paired excess over the bare page; asserts nothing.
#   bench/network.py PAGE BARE [PAIRS]      (default 5; Lighthouse from bench/package.json: npm ci in bench/)
import functools
import gzip
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading

BENCH = os.path.dirname(os.path.abspath(__file__))
AUDITS = {"first contentful paint": "first-contentful-paint", "largest contentful paint": "largest-contentful-paint",
          "bytes sent": "total-byte-weight"}


class Gzipping(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if not os.path.isfile(path) or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().send_head()
        body = gzip.compress(open(path, "rb").read(), 6)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *_):
        pass


def lighthouse(address):
    # One cold load, as a new user's: Lighthouse starts a new Chromium with a new profile each time.
    chrome_flags = "--headless=new --no-sandbox --disable-gpu --no-first-run --disable-background-networking " \
                   "--disable-component-update --disable-sync"
    report = subprocess.run([os.path.join(BENCH, "node_modules/.bin/lighthouse"), address, "--quiet", "--output=json",
                             "--only-categories=performance", f"--chrome-flags={chrome_flags}"], capture_output=True,
                            text=True, check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"}).stdout
    audits = json.loads(report)["audits"]
    return [audits[audit]["numericValue"] for audit in AUDITS.values()]


def main():
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    site = tempfile.mkdtemp(prefix="tonalyx-site-")
    for name, source in (("page.html", sys.argv[1]), ("bare.html", sys.argv[2])):
        shutil.copy(source, os.path.join(site, name))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Gzipping, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        runs = [(lighthouse(base + "page.html"), lighthouse(base + "bare.html")) for _ in range(pairs)]
    finally:
        server.shutdown()
        shutil.rmtree(site)
    version = subprocess.run([os.path.join(BENCH, "node_modules/.bin/lighthouse"), "--version"], capture_output=True,
                             text=True).stdout.strip()
    print(f"Lighthouse {version}, mobile (simulated slow 4G, processor 4× slower), {pairs} pairs, gzip level 6:")
    print("| figure | page | bare page | page over (paired) |")
    print("|---|---|---|---|")
    for index, figure in enumerate(AUDITS):
        ours, floor = ([run[side][index] for run in runs] for side in (0, 1))
        over = statistics.median(a - b for a, b in zip(ours, floor))
        unit = "" if figure == "bytes sent" else " ms"
        print(f"| {figure} | {statistics.median(ours):.0f}{unit} | {statistics.median(floor):.0f}{unit} | {over:.0f}{unit} |")


main()
