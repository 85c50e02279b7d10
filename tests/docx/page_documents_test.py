"""The chain's PDF and ODF reports as the tool writes them, read back.

usage: page_documents_test.py ZANTREL_CLI SCRATCH_DIR
PDF: the page header and "第 x 页 共 y 页" on every page (pdftotext page by
page), the cover first, the diagram drawn as vectors (its labels are text).
ODF: the package completed with its pages (styles.xml's master page with
the header and the page fields) and the diagram as SVG ahead of its image.
"""

import os
import re
import shutil
import subprocess
import sys
import unittest
import zipfile

CLI, SCRATCH = sys.argv[1:3]
del sys.argv[1:3]

CHAIN = ["report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3",
         "--project", "某幕墙工程", "--location", "东立面 3 轴", "--engineer", "李工"]


def write(name):
    path = os.path.join(SCRATCH, name)
    result = subprocess.run([CLI, *CHAIN, "--output", path], capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(f"status {result.returncode}\n{result.stderr}")
    return path


class TChainPdf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        os.makedirs(SCRATCH)
        cls.path = write("chain.pdf")
        info = subprocess.run(["pdfinfo", cls.path], capture_output=True, text=True, check=True).stdout
        cls.pages = int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))

    def page_text(self, page):
        return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), self.path, "-"],
                              capture_output=True, text=True, check=True).stdout

    def test_every_page_has_the_header_and_its_number_of_the_count(self):
        self.assertGreater(self.pages, 2)
        for page in range(1, self.pages + 1):
            lines = [line.strip() for line in self.page_text(page).splitlines() if line.strip()]
            self.assertEqual(re.sub(r"\s+", " ", lines[0]), "某幕墙工程 立柱计算书", page)
            self.assertEqual(lines[-1], f"第 {page} 页 共 {self.pages} 页")

    def test_the_cover_comes_first_and_the_report_after_it(self):
        cover = self.page_text(1)
        for text in ("计算书", "幕墙立柱强度及挠度验算（多跨铰接连续静定梁）", "立柱编号/位置：", "东立面 3 轴", "校对", "审核"):
            self.assertIn(text, cover)
        self.assertNotIn("[基本信息]", cover)
        self.assertIn("[基本信息]", self.page_text(2))

    def test_the_diagram_is_drawn_with_its_labels_as_text(self):
        text = "".join(self.page_text(page) for page in range(1, self.pages + 1))
        self.assertIn("图1 多跨铰接连续静定梁：计算简图、弯矩图与挠曲线", text)
        for label in ("弯矩M(KN*m)", "挠度U(mm)", "第1层(最不利)", "10.95", "11.04", "3.67"):
            self.assertIn(label, text)


class TChainOdf(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(SCRATCH, exist_ok=True)
        cls.archive = zipfile.ZipFile(write("chain.odt"))

    def test_the_package_begins_with_its_stored_type(self):
        first = self.archive.infolist()[0]
        self.assertEqual((first.filename, first.compress_type), ("mimetype", zipfile.ZIP_STORED))
        self.assertEqual(self.archive.read("mimetype"), b"application/vnd.oasis.opendocument.text")
        self.assertIsNone(self.archive.testzip())

    def test_the_pages_carry_the_header_and_the_page_fields(self):
        styles = self.archive.read("styles.xml").decode()
        master = re.search(r"<style:master-page style:name=\"Standard\".*</style:master-page>", styles).group(0)
        self.assertIn(">某幕墙工程  立柱计算书</text:p></style:header>", master)
        self.assertRegex(master, r"第 <text:page-number[^>]*>1</text:page-number> 页 共 "
                                 r"<text:page-count>1</text:page-count> 页")
        self.assertIn('fo:page-width="21cm" fo:page-height="29.7cm"', styles)

    def test_the_diagram_is_svg_ahead_of_its_image(self):
        manifest = self.archive.read("META-INF/manifest.xml").decode()
        self.assertIn('manifest:media-type="image/svg+xml" manifest:full-path="Pictures/drawing-0.svg"', manifest)
        self.assertIn('manifest:full-path="styles.xml"', manifest)
        svg = self.archive.read("Pictures/drawing-0.svg").decode()
        self.assertTrue(svg.startswith("<svg xmlns=\"http://www.w3.org/2000/svg\""))
        self.assertIn(">4.85</text>", svg)
        content = self.archive.read("content.xml").decode()
        frame = re.search(r"<draw:frame draw:name=\"drawing-0.png\".*?</draw:frame>", content, re.S).group(0)
        images = re.findall(r"<draw:image xlink:href=\"([^\"]+)\"", frame)
        self.assertEqual(images[0], "Pictures/drawing-0.svg")
        self.assertEqual(len(images), 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
