#!/bin/sh
# The tool's ODF and Word reports converted to PDF by LibreOffice headless,
# where it is installed (status 77, skipped, where it is not): each converts,
# and the PDF's text holds the cover, the report's sections and its formula
# lines; the Word report's page header and footer as well.
# usage: libreoffice_conversion.sh ZANTREL_CLI FIXTURES_DIR SCRATCH_DIR
set -eu
cli=$1 fixtures=$2 scratch=$3
soffice=$(command -v soffice || command -v libreoffice || true)
if [ -z "$soffice" ]; then
    echo "skipped: LibreOffice (soffice) is not installed"
    exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch/profile"
fail() {
    echo "$*" >&2
    exit 1
}
for format in odt docx; do
    (cd "$fixtures" && "$cli" report --input project-initial-double.json --project 某幕墙工程 --location "东立面 3 轴" \
        --engineer 李工 --output "$scratch/report.$format")
    mkdir -p "$scratch/$format"
    "$soffice" -env:UserInstallation="file://$scratch/profile" --headless --convert-to pdf \
        --outdir "$scratch/$format" "$scratch/report.$format" >/dev/null 2>&1 ||
        fail "LibreOffice could not convert the $format report"
    text=$(pdftotext -layout "$scratch/$format/report.pdf" -) || fail "no PDF from the $format report"
    for expected in "计算内容：" "幕墙立柱强度及挠度验算（双跨梁）" "[基本信息]" "[计算]" "1、轴力N的计算：" \
        "=(2.84+0.37)×[0.3^3+(3.3-0.3)^3]/8/3.3" "强度满足!"; do
        printf '%s\n' "$text" | grep -qF -- "$expected" || fail "$format: \"$expected\" is missing from the converted text"
    done
    if [ "$format" = docx ]; then
        printf '%s\n' "$text" | grep -qF "立柱计算书" || fail "docx: no page header"
        printf '%s\n' "$text" | grep -qE "第 1 页 共 [0-9]+ 页" || fail "docx: no page footer"
    fi
done
echo "converted: odt, docx"
