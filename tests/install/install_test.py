#!/usr/bin/env python3
"""Checks what `cmake --install` puts under a prefix, by installing this build into a temporary prefix.

usage: install_test.py [--build DIR] [--deb FILE] [--cmake CMAKE] --game EXE CHECK
  run         the installed game runs headless from a moved prefix and through a link, draws the same
              frames as the build tree's game, and says clearly when its assets are missing
  deb         the same for the game unpacked from the Debian package --deb (dpkg-deb -x); by hand,
              after scripts/package, as making the package is slow
  appstream   `appstreamcli validate --no-net` passes on the installed metainfo
  desktop     `desktop-file-validate` passes on the installed desktop entry
  in-step     the manual page lists exactly the options `--help` prints, the manual page and the
              metainfo carry the version `--version` prints, and the metainfo's screenshots exist

Exits 0 when the check passes, 1 when it fails, 77 (a skip for ctest) when a validator is missing.
"""

import argparse
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIP = 77
APPSTREAM_ID = "org.example.LittleKitchen"
ICON_SIZES = (48, 64, 128, 256, 512)
SCREENSHOTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "screenshots")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=240, **kwargs)


CMAKE = "cmake"  # --cmake sets it


def install(build, prefix):
    done = run([CMAKE, "--install", build, "--prefix", prefix])
    check(done.returncode == 0, f"cmake --install failed:\n{done.stdout}{done.stderr}")


def data_folder(parent, name):
    """A fresh, empty data folder: a first start."""
    folder = os.path.join(parent, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def check_layout(usr):
    for rel in ("bin/little-kitchen", "share/little-kitchen/config/game.json",
                "share/little-kitchen/fonts/ComicNeue-Bold.otf", "share/applications/little-kitchen.desktop",
                f"share/metainfo/{APPSTREAM_ID}.metainfo.xml", "share/man/man6/little-kitchen.6.gz",
                "share/icons/hicolor/scalable/apps/little-kitchen.svg", "share/doc/little-kitchen/copyright"):
        check(os.path.isfile(os.path.join(usr, rel)), f"not installed: {rel}")
    # The font goes with its copyright notice and licence, as the licence asks.
    with open(os.path.join(usr, "share/doc/little-kitchen/copyright"), encoding="utf-8") as f:
        rights = f.read()
    for words in ("Files: */fonts/ComicNeue-Bold.otf", "License: SIL-OFL-1.1", "SIL OPEN FONT LICENSE Version 1.1"):
        check(words in rights, f"share/doc/little-kitchen/copyright lacks {words!r}")
    check(os.access(os.path.join(usr, "bin/little-kitchen"), os.X_OK), "bin/little-kitchen is not executable")
    for size in ICON_SIZES:
        icon = os.path.join(usr, f"share/icons/hicolor/{size}x{size}/apps/little-kitchen.png")
        check(os.path.isfile(icon), f"not installed: the {size}x{size} icon")
        check(png_size(icon) == (size, size), f"the {size}x{size} icon is {png_size(icon)}")


def one_line(text):
    return text.count("\n") == 1 and text.endswith("\n")


def check_run(build, game):
    with tempfile.TemporaryDirectory(prefix="lk-install-") as tmp:
        staged = os.path.join(tmp, "staged")
        install(build, os.path.join(staged, "usr"))
        # Moved after installing: nothing may depend on the prefix it was installed to.
        moved = os.path.join(tmp, "moved")
        os.rename(staged, moved)
        check_installed_game(os.path.join(moved, "usr"), game, tmp)


def check_deb(deb, game):
    with tempfile.TemporaryDirectory(prefix="lk-deb-") as tmp:
        unpacked = os.path.join(tmp, "unpacked")
        done = run(["dpkg-deb", "-x", deb, unpacked])
        check(done.returncode == 0, f"dpkg-deb -x failed:\n{done.stderr}")
        usr = os.path.join(unpacked, "usr")
        validate_metainfo(usr)
        validate_desktop_entry(usr)
        check_installed_game(usr, game, tmp)


def check_installed_game(usr, game, tmp):
    """The game installed under usr runs and finds its assets there; tmp is a scratch folder."""
    check_layout(usr)
    installed = os.path.join(usr, "bin", "little-kitchen")
    share = os.path.join(usr, "share", "little-kitchen")

    # A few hundred frames from the start scene, the assets found under this prefix.
    done = run([installed, "--headless", "--frames", "300", "--verbose",
                "--data-dir", data_folder(tmp, "data-start")])
    check(done.returncode == 0, f"the installed game failed ({done.returncode}):\n{done.stderr}")
    check("ran 300 frames in scene" in done.stdout, f"unexpected output: {done.stdout}")
    check(f"assets: {share}\n" in done.stderr, f"the assets were not taken from {share}:\n{done.stderr}")

    # The same rounds, frame for frame, as the build tree's game: every picture it draws was installed.
    shots = {}
    for name, exe in (("build", game), ("installed", installed)):
        shot = os.path.join(tmp, f"{name}.png")
        done = run([exe, "--headless", "--scene", "Game", "--cuisine", "american", "--autoplay", "--seed", "3",
                    "--frames", "400", "--size", "640x360", "--screenshot", shot,
                    "--data-dir", data_folder(tmp, f"data-{name}")])
        check(done.returncode == 0, f"the {name} game failed ({done.returncode}):\n{done.stderr}")
        with open(shot, "rb") as f:
            shots[name] = f.read()
    check(shots["build"] == shots["installed"],
          "the installed game draws the kitchen differently from the build tree's: an asset is missing")

    # Started through a link from elsewhere, it still finds the prefix of its real path.
    links = os.path.join(tmp, "links")
    os.makedirs(links)
    link = os.path.join(links, "little-kitchen")
    os.symlink(installed, link)
    done = run([link, "--headless", "--frames", "2", "--verbose", "--data-dir", data_folder(tmp, "data-link")])
    check(done.returncode == 0, f"the game started through a link failed ({done.returncode}):\n{done.stderr}")
    check(f"assets: {share}\n" in done.stderr, f"through a link the assets were not found in {share}")

    # Without its assets: one clear line and status 1, never the build tree's assets, never a crash.
    os.rename(share, share + ".gone")
    done = run([installed, "--headless", "--frames", "2", "--data-dir", data_folder(tmp, "data-none")])
    check(done.returncode == 1, f"without assets the status is {done.returncode}, not 1:\n{done.stderr}")
    check(one_line(done.stderr) and done.stderr.startswith("little-kitchen: no built assets in ")
          and share in done.stderr, f"without assets the message is not one clear line:\n{done.stderr}")
    check(done.stdout == "", f"without assets something was printed: {done.stdout}")

    # --assets names another folder (here the gone one); a folder that is no asset folder is refused.
    done = run([installed, "--headless", "--frames", "2", "--assets", share + ".gone",
                "--data-dir", data_folder(tmp, "data-flag")])
    check(done.returncode == 0, f"--assets did not serve ({done.returncode}):\n{done.stderr}")
    for folder, why in ((share, "no such folder"), (usr, "not a built asset folder")):
        done = run([installed, "--headless", "--assets", folder, "--data-dir", os.path.join(tmp, "never")])
        check(done.returncode == 2 and one_line(done.stderr) and f"--assets: '{folder}': {why}" in done.stderr,
              f"--assets {folder}: status {done.returncode}, {done.stderr!r}")
        check(not os.path.exists(os.path.join(tmp, "never")), "a refused --assets still made the data folder")


def validator(tool):
    path = shutil.which(tool)
    if path is None:
        print(f"SKIPPED: {tool} is not installed (scripts/deps installs it)")
    return path


def validate_metainfo(usr):
    """appstreamcli on the metainfo under usr; False when the tool is missing."""
    tool = validator("appstreamcli")
    if tool is None:
        return False
    done = run([tool, "validate", "--no-net", os.path.join(usr, f"share/metainfo/{APPSTREAM_ID}.metainfo.xml")])
    print(done.stdout, done.stderr)
    check(done.returncode == 0, "appstreamcli validate failed")
    return True


def validate_desktop_entry(usr):
    """desktop-file-validate on the desktop entry under usr; False when the tool is missing."""
    tool = validator("desktop-file-validate")
    if tool is None:
        return False
    done = run([tool, os.path.join(usr, "share/applications/little-kitchen.desktop")])
    print(done.stdout, done.stderr)
    check(done.returncode == 0 and done.stdout.strip() == "", "desktop-file-validate found faults")
    return True


def check_installed_file(build, validate):
    with tempfile.TemporaryDirectory(prefix="lk-install-") as tmp:
        install(build, tmp)
        return 0 if validate(tmp) else SKIP


def help_options(text):
    """{option: metavar or ""} from CLI11's help: lines "  -h,--help", "  --size WxH", "  --windowed Excludes: ..."."""
    options = {}
    for line in text.splitlines():
        match = re.match(r"^  (-[^\s]+)(?: (\S+))?", line)
        if not match:
            continue
        metavar = match.group(2) or ""
        if metavar.endswith(":"):
            metavar = ""
        for name in match.group(1).split(","):
            options[name] = metavar
    return options


def man_options(text):
    """{option: metavar or ""} from the .TP entries of the OPTIONS section of a manual page."""
    section = re.search(r"^\.SH OPTIONS\n(.*?)^\.SH ", text, re.M | re.S)
    check(section is not None, "the manual page has no OPTIONS section")
    lines = section.group(1).splitlines()
    options = {}
    for i, line in enumerate(lines):
        if line != ".TP" or i + 1 >= len(lines):
            continue
        tag = re.sub(r"\\f[BIRP]", "", lines[i + 1]).replace("\\-", "-").replace(", ", ",")
        names, _, metavar = tag.partition(" ")
        for name in names.split(","):
            options[name] = metavar.strip()
    return options


def check_in_step(build, game):
    done = run([game, "--help"])
    check(done.returncode == 0, f"--help failed: {done.stderr}")
    wanted = help_options(done.stdout)
    check(len(wanted) > 10, f"too few options read from --help: {wanted}")
    with tempfile.TemporaryDirectory(prefix="lk-install-") as tmp:
        install(build, tmp)
        with gzip.open(os.path.join(tmp, "share/man/man6/little-kitchen.6.gz"), "rt") as f:
            man = f.read()
        with open(os.path.join(tmp, f"share/metainfo/{APPSTREAM_ID}.metainfo.xml")) as f:
            metainfo = f.read()
    listed = man_options(man)
    problems = [f"{o} {m}".strip() + ": in --help, not in the manual page" for o, m in wanted.items() if o not in listed]
    problems += [f"{o}: in the manual page, not in --help" for o in listed if o not in wanted]
    problems += [f"{o}: the manual page says '{listed[o]}', --help '{m}'" for o, m in wanted.items()
                 if o in listed and listed[o] != m]
    check(not problems, "the manual page and --help differ:\n  " + "\n  ".join(problems))

    version = run([game, "--version"]).stdout.split()[-1]
    header = re.search(r'^\.TH \S+ 6 "[^"]*" "Little Kitchen ([^"]+)"', man, re.M)
    check(header is not None and header.group(1) == version,
          f"the manual page's header is not of version {version}: {header.group(0) if header else 'no .TH'}")
    release = re.search(r'<release version="([^"]+)"', metainfo)
    check(release is not None and release.group(1) == version,
          f"the metainfo's newest release is not version {version}")
    # Every screenshot the metainfo shows is one of the renders kept in packaging/screenshots/.
    shots = re.findall(r"<image[^>]*>[^<]*/([^/<]+)</image>", metainfo)
    check(shots, "the metainfo shows no screenshots")
    for shot in shots:
        check(os.path.isfile(os.path.join(SCREENSHOTS, shot)), f"the metainfo shows {shot}, not in {SCREENSHOTS}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", help="the build folder to install from")
    parser.add_argument("--deb", help="the Debian package, for the deb check")
    parser.add_argument("--cmake", default="cmake", help="the cmake program that installs")
    parser.add_argument("--game", required=True, help="the build tree's little-kitchen")
    parser.add_argument("check", choices=("run", "deb", "appstream", "desktop", "in-step"))
    args = parser.parse_args()
    global CMAKE
    CMAKE = args.cmake
    if (args.check == "deb") != (args.deb is not None) or (args.check != "deb" and args.build is None):
        parser.error("the deb check takes --deb and no other does; every other check needs --build")
    try:
        if args.check == "deb":
            check_deb(args.deb, args.game)
            status = 0
        elif args.check == "run":
            check_run(args.build, args.game)
            status = 0
        elif args.check == "appstream":
            status = check_installed_file(args.build, validate_metainfo)
        elif args.check == "desktop":
            status = check_installed_file(args.build, validate_desktop_entry)
        else:
            status = check_in_step(args.build, args.game)
    except Failure as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1
    if status == 0:
        print("passed")
    return status


if __name__ == "__main__":
    sys.exit(main())
