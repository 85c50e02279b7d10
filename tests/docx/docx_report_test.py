"""The tool's Word reports read back with python-docx.

usage: docx_report_test.py ZANTREL_CLI FIXTURES_DIR SCRATCH_DIR VERSION
Exits 77 (skipped) where python-docx is not installed.
"""

import os
import shutil
import subprocess
import sys
import unittest
import zipfile

try:
    import docx
    from docx.oxml.ns import qn
except ImportError:
    print("skipped: python3-docx is not installed")
    sys.exit(77)

CLI, FIXTURES, SCRATCH, VERSION = sys.argv[1:5]
del sys.argv[1:5]

REPORT_LINE_STYLES = {"Report Line", "heading 1", "Heading 1", "heading 2", "Heading 2"}
COVER_LINES = 6  # the heading and five fields


def run_tool(*args, status=0):
    result = subprocess.run([CLI, *args], cwd=FIXTURES, capture_output=True, text=True)
    if result.returncode != status:
        raise AssertionError(f"{args}: status {result.returncode}\n{result.stderr}")
    return result


def fixture_lines(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as f:
        return f.read().split("\n")[:-1]


def run_fonts(run):
    """The run's own fonts: ascii and eastAsia of its w:rFonts."""
    fonts = run._r.rPr.find(qn("w:rFonts"))
    return fonts.get(qn("w:ascii")), fonts.get(qn("w:eastAsia")), fonts.get(qn("w:hint"))


class TWordReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        os.makedirs(SCRATCH)
        cls.path = os.path.join(SCRATCH, "计算书.docx")
        run_tool("report", "--input", "project-initial-double.json", "--location", "东立面 3 轴",
                 "--engineer", "李工", "--output", cls.path)
        cls.document = docx.Document(cls.path)
        cls.paragraphs = cls.document.paragraphs

    def test_the_text_is_the_cover_and_the_report_line_for_line(self):
        texts = [p.text for p in self.paragraphs]
        expected_report = fixture_lines("report-double.txt")
        empty = expected_report.index("")
        report, conclusion = expected_report[:empty], expected_report[empty + 1:]
        cover = texts[:COVER_LINES]
        self.assertEqual(cover[:5], ["计算书", f"计算程序：Zantrel {VERSION}", "工程名称：某幕墙工程",
                                     "计算内容：幕墙立柱强度及挠度验算（双跨梁）", "立柱编号/位置：东立面 3 轴"])
        self.assertRegex(cover[5], r"^日期：\d{4}-\d{2}-\d{2}$")
        # The signature table, then a page break before the report.
        table = [[cell.text for cell in row.cells] for row in self.document.tables[0].rows]
        self.assertEqual(table, [["", "姓名", "日期"], ["计算", "李工", cover[5][3:]], ["校对", "", ""],
                                 ["审核", "", ""]])
        self.assertEqual(texts[COVER_LINES], "\n")
        self.assertEqual(len(list(self.paragraphs[COVER_LINES]._p.iter(qn("w:br")))), 1)
        # Every formula line with its blanks, as the memo writes it.
        body = texts[COVER_LINES + 1:]
        self.assertEqual(body[:len(report)], report)
        self.assertEqual(body[len(report):], conclusion)

    def test_headings_are_the_report_sections_and_the_steps_of_the_calculation(self):
        headings = [(p.style.name, p.text) for p in self.paragraphs if p.style.name.lower().startswith("heading")]
        self.assertEqual(headings, [
            ("Heading 1", "[基本信息]"),
            ("Heading 1", "[荷载信息]"),
            ("Heading 1", "[立柱截面特性]"),
            ("Heading 1", "[计算]"),
            ("Heading 2", "1、轴力N的计算："),
            ("Heading 2", "2、水平合力作用下弯矩M的计算："),
            ("Heading 2", "3、强度校核......6.3.7[JGJ 102—2003]"),
            ("Heading 2", "4、挠度校核......6.3.10[JGJ 102—2003]"),
        ])
        self.assertEqual(self.paragraphs[0].style.name, "Title")

    def test_chinese_in_simsun_and_the_report_lines_in_a_fixed_pitch_face(self):
        for paragraph in self.paragraphs:
            for run in paragraph.runs:
                ascii_font, east_asia, hint = run_fonts(run)
                self.assertEqual(east_asia, "SimSun", paragraph.text)
                if paragraph.style.name in REPORT_LINE_STYLES or paragraph.style.name == "Conclusion":
                    self.assertEqual((ascii_font, hint), ("NSimSun", "eastAsia"), paragraph.text)
                else:
                    self.assertEqual(ascii_font, "Times New Roman", paragraph.text)
        # The styles name the same, so that a new line typed in Word keeps them.
        line_style = self.document.styles["Report Line"]
        self.assertEqual(line_style.font.name, "NSimSun")
        self.assertEqual(line_style.element.rPr.find(qn("w:rFonts")).get(qn("w:eastAsia")), "SimSun")

    def test_the_conclusion_is_red_and_the_page_is_a4_with_page_x_of_y(self):
        conclusion = [p for p in self.paragraphs if p.style.name == "Conclusion"]
        self.assertEqual([p.text for p in conclusion], ["结论：", "挠度满足!", "强度满足!"])
        self.assertEqual(str(self.document.styles["Conclusion"].font.color.rgb), "FF0000")
        section = self.document.sections[0]
        self.assertEqual((round(section.page_width.mm), round(section.page_height.mm)), (210, 297))
        self.assertEqual(round(section.left_margin.cm), 2)
        self.assertEqual(section.header.paragraphs[0].text, "某幕墙工程  立柱计算书")
        footer = section.footer.paragraphs[0]
        fields = [f.get(qn("w:instr")).strip() for f in footer._p.iter(qn("w:fldSimple"))]
        self.assertEqual(fields, ["PAGE", "NUMPAGES"])
        # The fields' placeholder runs included, which Word replaces.
        self.assertEqual("".join(t.text for t in footer._p.iter(qn("w:t"))), "第 1 页 共 1 页")
        self.assertEqual(self.document.core_properties.title, "计算书 东立面 3 轴")
        self.assertEqual(self.document.core_properties.author, "李工")

    def test_the_same_inputs_give_the_same_bytes(self):
        again = os.path.join(SCRATCH, "again.docx")
        run_tool("report", "--input", "project-initial-double.json", "--location", "东立面 3 轴",
                 "--engineer", "李工", "--output", again)
        with open(self.path, "rb") as a, open(again, "rb") as b:
            self.assertEqual(a.read(), b.read())
        with zipfile.ZipFile(again) as archive:
            self.assertIsNone(archive.testzip())
            self.assertEqual(archive.namelist()[0], "[Content_Types].xml")


class TWordBatchAndMarkup(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # These run first (by name), on a fresh build before any other made the folder.
        os.makedirs(SCRATCH, exist_ok=True)

    def test_batch_writes_a_word_report_per_mullion(self):
        reports = os.path.join(SCRATCH, "batch")
        shutil.rmtree(reports, ignore_errors=True)
        run_tool("batch", "schedule.csv", "--reports", reports, "--format", "docx", "--project", "某幕墙工程",
                 status=2)
        self.assertEqual(sorted(os.listdir(reports)),
                         ["M-01.docx", "M-02.docx", "M-03.docx", "M-04, corner.docx", "M-05.docx", "M-07.docx"])
        document = docx.Document(os.path.join(reports, "M-05.docx"))
        texts = [p.text for p in document.paragraphs]
        self.assertIn("工程名称：某幕墙工程", texts)
        # The suggestion closes the conclusion, as in the other formats.
        self.assertEqual(texts[-1], "多跨铰接连续：静定梁、一次超静定梁")
        self.assertIn("5、立柱材质：自定义", texts)

    def test_markup_in_the_title_block_stays_text(self):
        path = os.path.join(SCRATCH, "markup.docx")
        location = "A&B <立柱> \"3\" 'x'"
        run_tool("report", "--location", location, "--output", path)
        document = docx.Document(path)
        texts = [p.text for p in document.paragraphs]
        self.assertEqual(document.core_properties.title, "计算书 " + location)
        self.assertIn("立柱编号/位置：" + location, texts)

    def test_a_chain_has_its_steps_as_headings_and_no_drawings(self):
        path = os.path.join(SCRATCH, "chain.docx")
        run_tool("report", "--model", "chain", "--storeys", "3", "--storey-height", "3.3", "--joint", "0.3",
                 "--output", path)
        paragraphs = docx.Document(path).paragraphs
        headings = [p.text for p in paragraphs if p.style.name == "Heading 2"]
        self.assertEqual(headings[1], "2、内力计算(各层立柱经接头相连，自顶层向下逐段静力平衡，接头处弯矩为零)：")
        self.assertIn("计算内容：幕墙立柱强度及挠度验算（多跨铰接连续静定梁）", [p.text for p in paragraphs])
        # The drawings are the other page formats': neither they nor their heading.
        self.assertNotIn("[计算简图]", [p.text for p in paragraphs])
        self.assertEqual([p.text for p in paragraphs][-4:], ["结论：", "挠度满足!", "强度满足!", "最不利：第1层"])

    def test_format_named_by_option_when_the_file_name_names_none(self):
        path = os.path.join(SCRATCH, "report-without-extension")
        run_tool("report", "--format", "docx", "--output", path)
        self.assertTrue(zipfile.is_zipfile(path))
        self.assertEqual(docx.Document(path).paragraphs[0].text, "计算书")


if __name__ == "__main__":
    unittest.main(verbosity=2)
