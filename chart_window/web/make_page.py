#!/usr/bin/env python3
# Puts the page together: page.html with the script and its style minified (esbuild), the module compressed
# (zopfli's gzip, which DecompressionStream reads, smaller than gzip's own) and in base64, and the icon, all
# inside it, and a Content-Security-Policy that allows exactly that inline script and style and no request
# at all. Both tools give the same bytes for the same input.
#
#     make_page.py page.html page.js tonalyx.wasm icon.png VERSION ESBUILD ZOPFLI tonalyx.html
import base64
import hashlib
import re
import subprocess
import sys

template, script_file, module_file, icon_file, version, esbuild, zopfli, out = sys.argv[1:]
read = lambda name: open(name, "rb").read()
tool = lambda *command, **kwargs: subprocess.run(command, capture_output=True, check=True, **kwargs).stdout
minify = lambda text, loader: tool(esbuild, "--minify", "--loader=" + loader, input=text.encode()).decode().strip()
page = read(template).decode()
source_style = re.search(r"<style>(.*?)</style>", page, re.S).group(1)
style, script = minify(source_style, "css"), minify(read(script_file).decode(), "js")
digest = lambda text: "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"
page = page.replace(source_style, style)
for key, value in [("VERSION", version), ("SCRIPT_HASH", digest(script)), ("STYLE_HASH", digest(style)),
                   ("ICON", base64.b64encode(read(icon_file)).decode()),
                   ("MODULE", base64.b64encode(tool(zopfli, "-c", module_file)).decode()), ("SCRIPT", script)]:
    page = page.replace(f"@{key}@", value)
open(out, "w").write(page)
