#!/usr/bin/env bash
# Installs Zantrel as a user gets it, and checks what lands:
#   1. desktop-file-validate and appstreamcli pass on the desktop entry and
#      the metainfo;
#   2. `cmake --install` into a DESTDIR staging root puts both programs, the
#      desktop entry, the metainfo and every hicolor icon in place, and the
#      desktop entry's Exec line starts the window from there;
#   3. cpack builds the .deb, whose control fields declare the Qt 6 libraries
#      and the Song font package, whose file list is exactly what it should
#      ship, and on which lintian reports nothing at all;
#   4. dpkg installs it into a scratch root (its own database, --root), never
#      into this system; from there `zantrel-cli --help` and `--version` work
#      and both manual pages render without a warning; dpkg then purges it
#      and leaves nothing behind.
#
# usage: check_package.sh WINDOW_BUILT VERSION SOURCE_DIR BUILD_DIR SCRATCH_DIR
# Exits 77 (skipped) when the window program is not part of the build.
set -euo pipefail

window_built=$1
version=$2
source_dir=$3
build_dir=$4
scratch=$5

if [ "$window_built" != 1 ]; then
    echo "skipped: the window program is not built (ZANTREL_BUILD_UI=OFF)"
    exit 77
fi

app_id=io.github.zantrel.Zantrel
icon_sizes=(16 22 24 32 48 64 128 256)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The files the package ships, relative to the install prefix.
expected_files() {
    printf '%s\n' \
        bin/zantrel \
        bin/zantrel-cli \
        lib/zantrel/modules/zantrel-page-formats.so \
        lib/zantrel/modules/zantrel-print-preview.so \
        share/doc/zantrel/changelog.gz \
        share/doc/zantrel/copyright \
        share/zantrel/使用说明.html \
        share/lintian/overrides/zantrel \
        share/man/man1/zantrel.1.gz \
        share/man/man1/zantrel-cli.1.gz \
        share/man/zh_CN/man1/zantrel-cli.1.gz \
        share/man/zh_CN/man1/zantrel.1.gz \
        "share/mime/packages/$app_id.xml" \
        share/icons/hicolor/scalable/mimetypes/application-x-zantrel-project.svg \
        "share/applications/$app_id.desktop" \
        "share/metainfo/$app_id.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        echo "share/icons/hicolor/${size}x${size}/mimetypes/application-x-zantrel-project.png"
    done
}

# Width and height of a PNG from its IHDR chunk, as "WxH".
png_size() {
    local w h
    w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    echo "${w}x${h}"
}

# Checks an installed tree under PREFIX_ROOT (e.g. STAGE/usr).
check_tree() {
    local root=$1 where=$2 rel
    while read -r rel; do
        [ -f "$root/$rel" ] || { fail "$where: $rel is missing"; continue; }
        [ -s "$root/$rel" ] || fail "$where: $rel is empty"
    done < <(expected_files)
    for exe in zantrel zantrel-cli; do
        [ -x "$root/bin/$exe" ] || fail "$where: bin/$exe is not executable"
    done
    for size in "${icon_sizes[@]}"; do
        local png="$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        [ -f "$png" ] || continue
        local got
        got=$(png_size "$png")
        [ "$got" = "${size}x${size}" ] || fail "$where: the ${size}x${size} icon is $got"
    done
    cmp -s "$source_dir/data/icons/zantrel.svg" "$root/share/icons/hicolor/scalable/apps/$app_id.svg" ||
        fail "$where: the scalable icon is not the program's SVG"

    local desktop="$root/share/applications/$app_id.desktop"
    local metainfo="$root/share/metainfo/$app_id.metainfo.xml"
    [ -f "$desktop" ] && { desktop-file-validate "$desktop" || fail "$where: desktop-file-validate"; }
    [ -f "$metainfo" ] && { appstreamcli validate --no-net --strict "$metainfo" || fail "$where: appstreamcli validate"; }
    [ -f "$desktop" ] || return 0

    # The desktop entry names an icon that is installed, and launches a
    # program that is installed.
    local icon exec_line
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$app_id" ] || fail "$where: Icon=$icon, not the application id"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$root/bin/${exec_line%% *}" ] || fail "$where: Exec=$exec_line names no installed program"
}

rm -rf "$scratch"
mkdir -p "$scratch"

echo "== validating the desktop entry and the metainfo"
desktop-file-validate "$source_dir/packaging/$app_id.desktop" || fail "desktop-file-validate"
metainfo="$build_dir/packaging/$app_id.metainfo.xml"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate"
# The release entry is this build's version, and the licence is named.
grep -q "<release version=\"$version\" date=\"[0-9-]*\">" "$metainfo" ||
    fail "the metainfo's release is not $version"
grep -q "<project_license>Apache-2.0</project_license>" "$metainfo" || fail "the metainfo names no project licence"

echo "== cmake --install into a staging root"
stage="$scratch/stage"
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >"$scratch/install.log" ||
    { cat "$scratch/install.log"; fail "cmake --install"; }
check_tree "$stage/usr" "staging root"
# The MIME database built from the installed type gives *.zantrel the
# project type, and the desktop entry opens that type with a file.
cp -r "$stage/usr/share/mime" "$scratch/mime"
update-mime-database "$scratch/mime" || fail "update-mime-database"
grep -q '^[0-9]*:application/x-zantrel-project:\*\.zantrel$' "$scratch/mime/globs2" ||
    fail "the MIME database has no application/x-zantrel-project for *.zantrel"
grep -qx 'MimeType=application/x-zantrel-project;' "$stage/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not open project files"
grep -qx 'Exec=zantrel %f' "$stage/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not pass the file to the window"
# AppStream's own check of an installed tree: metainfo, desktop entry and
# icons belong together.
appstreamcli validate-tree --no-net "$stage/usr" || fail "appstreamcli validate-tree"

# The Exec line starts the window: it is still running two seconds later
# (timeout stops it with status 124) instead of failing at start-up.
exec_line=$(sed -n 's/^Exec=//p' "$stage/usr/share/applications/$app_id.desktop")
set +e
QT_QPA_PLATFORM=offscreen timeout 2 "$stage/usr/bin/${exec_line%% *}" >"$scratch/window.log" 2>&1
status=$?
set -e
[ "$status" = 124 ] || { cat "$scratch/window.log"; fail "Exec=$exec_line ended with status $status instead of running"; }

echo "== cpack: the Debian package"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/cpack/zantrel_*.deb)
if [ ! -f "${debs[0]}" ]; then
    cat "$scratch/cpack.log"
    fail "cpack made no zantrel_*.deb"
    echo "$failures check(s) failed" >&2
    exit 1
fi
deb=${debs[0]}
echo "built $(basename "$deb")"
dpkg-deb -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zantrel ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = science ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# the package names of the comma-separated list, without their versions
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for dep in libqt6widgets6 libqt6core6 libqt6svg6 qt6-qpa-plugins libstdc++6 libc6 fonts-arphic-uming fonts-inconsolata; do
    grep -Fxq "$dep" <<<"$depends_names" || fail "Depends lacks $dep: $depends"
done

# The file list, whole: nothing missing, nothing extra.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$scratch/deb-files.txt"
expected_files | sort >"$scratch/expected-files.txt"
diff -u "$scratch/expected-files.txt" "$scratch/deb-files.txt" || fail "the package's file list differs"
dpkg-deb -c "$deb" | awk '{print $1, $6}' | grep -v '^-rw-r--r-- \|^-rwxr-xr-x \|^drwxr-xr-x ' &&
    fail "files with unusual modes in the package"

echo "== lintian"
# Everything lintian knows to report, pedantic and experimental hints
# included; the package passes when it has nothing at all to say.
# (Its own complaint about running as root goes to standard error.)
# Except the spelling check of the binaries: it reads machine code as text
# too (the bytes of "cmp $9,%al; ja" spell "wTH"), so its word changes with
# every build; the manual pages and the metadata are still spell-checked.
set +e
lintian --no-cfg --display-level '>=pedantic' --display-experimental --info \
    --suppress-tags spelling-error-in-binary \
    --fail-on error,warning,info,pedantic,experimental "$deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err"
status=$?
set -e
if [ "$status" -ne 0 ] || [ -s "$scratch/lintian.log" ]; then
    cat "$scratch/lintian.log" "$scratch/lintian.err"
    fail "lintian reports on the package (status $status)"
fi

echo "== dpkg installs the package into a scratch root"
# dpkg insists on finding ldconfig and start-stop-daemon, which live in the
# sbin folders that a normal user's PATH leaves out.
export PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin"
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info" "$root/var/log"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# The scratch root has no other packages, so the dependencies are declared
# but cannot be met there.
dpkg --root="$root" --force-depends --force-not-root --log="$root/var/log/dpkg.log" \
    -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i into the scratch root"; }
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' zantrel 2>/dev/null)" = "install ok installed" ] ||
    fail "dpkg does not list zantrel as installed in the scratch root"
check_tree "$root/usr" "package root"
dpkg-query --admindir="$root/var/lib/dpkg" -L zantrel

# The installed tool answers --help and --version, and the version is this
# build's.
cli="$root/usr/bin/zantrel-cli"
"$cli" --help >"$scratch/help.txt" 2>&1 || { cat "$scratch/help.txt"; fail "zantrel-cli --help"; }
grep -q '^Usage: zantrel-cli' "$scratch/help.txt" || fail "zantrel-cli --help prints no usage"
[ "$("$cli" --version)" = "zantrel-cli $version" ] || fail "zantrel-cli --version says '$("$cli" --version)'"
# It finds its page-format module where the package puts it: a PDF report.
QT_QPA_PLATFORM=offscreen "$cli" report --format pdf >"$scratch/report.pdf" 2>"$scratch/report.err" ||
    { cat "$scratch/report.err"; fail "zantrel-cli report --format pdf"; }
[ "$(head -c 5 "$scratch/report.pdf")" = "%PDF-" ] || fail "zantrel-cli report --format pdf writes no PDF"

# Both manual pages render without a warning from groff, carry this version,
# and the tool's page describes every subcommand and option of its help.
# The Chinese pages too, with their own section names.
for page in zantrel zantrel-cli zh_CN/zantrel zh_CN/zantrel-cli; do
    case $page in
    zh_CN/*) file="$root/usr/share/man/zh_CN/man1/${page#zh_CN/}.1.gz" name_section="名称" ;;
    *) file="$root/usr/share/man/man1/$page.1.gz" name_section=NAME ;;
    esac
    [ -f "$file" ] || continue
    out="$scratch/${page//\//-}.man"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" >"$out.txt" 2>"$out.err" ||
        fail "man $page ends with an error"
    [ -s "$out.err" ] && { cat "$out.err"; fail "man $page warns"; }
    grep -q "^$name_section" "$out.txt" || fail "man $page has no $name_section section"
    grep -q "Zantrel $version" "$out.txt" || fail "man $page does not name version $version"
done
for command in report preselect loads section session batch; do
    # the subcommands listed in --help, then each one's own options
    grep -q "^  $command" "$scratch/help.txt" || fail "zantrel-cli --help does not list $command"
    grep -qw -- "$command" "$scratch/zantrel-cli.man.txt" || fail "man zantrel-cli does not describe $command"
    while read -r option; do
        grep -q -- "$option" "$scratch/zantrel-cli.man.txt" || fail "man zantrel-cli does not describe $command $option"
        grep -q -- "$option" "$scratch/zh_CN-zantrel-cli.man.txt" ||
            fail "the Chinese man zantrel-cli does not describe $command $option"
    done < <("$cli" "$command" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
done

echo "== dpkg purges the package from the scratch root"
dpkg --root="$root" --force-depends --force-not-root --log="$root/var/log/dpkg.log" \
    --purge zantrel >"$scratch/purge.log" 2>&1 || { cat "$scratch/purge.log"; fail "dpkg --purge"; }
left=$(find "$root/usr" ! -type d 2>/dev/null || true)
[ -z "$left" ] || fail "files left after the purge: $left"
[ -z "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' zantrel 2>/dev/null | grep installed)" ] ||
    fail "dpkg still lists zantrel after the purge"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
