"""The npm package as a consumer gets it.

    package_check.py PACKAGE_DIR SOURCE_DIR OUTPUT_DIR

npm pack makes the tarball from the built package (PACKAGE_DIR, the page's
own copy of it); its file list must hold the module, the WebAssembly, the
declarations, the licence and nothing of the build or the tests. The
tarball is then unpacked into node_modules/ of a fresh project in
OUTPUT_DIR, where `node --test` runs the package's tests (SOURCE_DIR/tests,
which import it by name) and `tsc --noEmit` checks a TypeScript example
against its declarations. Nothing is fetched: npm runs offline. Exits 77 (a
skip) without the built module, node, npm or tsc.
"""

import json
import os
import shutil
import subprocess
import sys
import tarfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))
from browser import skip  # noqa: E402

# What a consumer needs, and what the package may hold beside it (its
# modules, each named by the package's own imports, are checked by the
# tests importing them from the unpacked tarball).
REQUIRED = {"package.json", "index.js", "index.d.ts", "atmcalc.wasm", "README.md", "LICENSE"}


def run(command, cwd, env=None):
    done = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        print(f"{' '.join(command)} (in {cwd}) exited {done.returncode}:\n{done.stdout}{done.stderr}")
        sys.exit(1)
    return done.stdout


def main():
    package, source, output = (os.path.abspath(a) for a in sys.argv[1:4])
    if not os.path.isfile(os.path.join(package, "atmcalc.wasm")):
        skip("the WebAssembly module is not built (emscripten's em++ not found)")
    tools = {name: shutil.which(name) for name in ("node", "npm", "tsc")}
    missing = [name for name, path in tools.items() if not path]
    if missing:
        skip(f"not found: {', '.join(missing)} (Debian's nodejs and node-typescript)")

    shutil.rmtree(output, ignore_errors=True)
    os.makedirs(output)
    # npm offline, with a cache of its own, asking nothing of the network.
    env = dict(os.environ, npm_config_cache=os.path.join(output, "npm-cache"),
               npm_config_offline="true", npm_config_update_notifier="false",
               npm_config_audit="false", npm_config_fund="false")
    packed = json.loads(run([tools["npm"], "pack", "--json", "--pack-destination", output],
                            package, env))[0]
    with open(os.path.join(package, "package.json")) as f:
        manifest = json.load(f)
    failures = []
    files = {entry["path"] for entry in packed["files"]}
    if not REQUIRED <= files:
        failures.append(f"the tarball lacks {sorted(REQUIRED - files)}")
    strays = sorted(f for f in files if "/" in f or not f.endswith((".js", ".d.ts")) and f not in REQUIRED)
    if strays:
        failures.append(f"the tarball holds files no consumer needs: {strays}")
    if packed["version"] != manifest["version"] or packed["name"] != manifest["name"]:
        failures.append(f"npm packed {packed['name']} {packed['version']}, "
                        f"package.json says {manifest['name']} {manifest['version']}")
    if manifest.get("type") != "module" or manifest.get("license") != "MIT":
        failures.append("package.json must say type module and license MIT")

    # A consumer's project with the tarball unpacked where npm installs it.
    consumer = os.path.join(output, "consumer")
    installed = os.path.join(consumer, "node_modules", manifest["name"])
    os.makedirs(installed)
    with tarfile.open(os.path.join(output, packed["filename"])) as tar:
        for member in tar.getmembers():
            if not member.isfile() or not member.name.startswith("package/"):
                continue
            target = os.path.join(installed, member.name[len("package/"):])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with tar.extractfile(member) as data, open(target, "wb") as out:
                out.write(data.read())
    # ES modules by their names (.mjs, .mts), so the project needs no
    # package.json of its own.
    tests = sorted(f for f in os.listdir(os.path.join(source, "tests")) if f.endswith((".test.mjs", ".mts")))
    for f in tests + ["tsconfig.json"]:
        shutil.copy(os.path.join(source, "tests", f), consumer)
    print(run([tools["node"], "--test", *(f for f in tests if f.endswith(".mjs"))], consumer))
    run([tools["tsc"], "--noEmit", "-p", "tsconfig.json"], consumer)

    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
