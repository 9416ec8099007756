#!/usr/bin/env python3
"""Opens exported progress notes with real readers.

Each session record of the table below is sent through the real route handler
(export_docx_tool) and the document that comes back is read with python-docx:
the exact order of the body blocks, the texts, and the formatting of every
paragraph and run (sizes, colours, bold, underline, alignment, spacing), the
margins, the footer and the tables with their style. With --libreoffice, two
documents are converted to PDF by LibreOffice and their text is read back with
pdftotext, to show that a word processor opens them and shows what they hold.

    check_docx.py --tool <export_docx_tool> [--libreoffice]
"""

import argparse
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

import docx
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Inches, Pt
from docx.table import Table
from docx.text.paragraph import Paragraph

TOOL = None

PLACEHOLDER = "[Clinician to complete]"
TITLE = "SOAP Progress Note"
RULE = "\u2500" * 72
DENIAL = "Client denies all areas of risk. No contrary clinical indications present."
FOOTER_LINES = [
    "CONFIDENTIAL \u2014 For clinical use only.",
    "This document is not considered official until reviewed, dated, and signed by the clinician.",
]
SIG_LINES = [
    "Clinician Signature: " + "_" * 32 + "     Date: " + "_" * 12,
    "Printed Name: " + "_" * 32,
    "Credentials / License Type: " + "_" * 32,
    "License #: " + "_" * 32 + "     State: " + "_" * 12,
    "NPI #: " + "_" * 32 + "     (if applicable)",
]
SECTIONS = [("SUBJECTIVE", "1D4ED8"), ("OBJECTIVE", "0F766E"), ("ASSESSMENT", "B45D09"), ("PLAN", "15803D")]
DOCX_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document"

# How each kind of paragraph is formatted: alignment, space before and after (pt),
# whether it keeps with the next paragraph, and its single run's bold, underline,
# size (pt) and colour. None: not set.
FORMATS = {
    "title": (WD_ALIGN_PARAGRAPH.CENTER, None, None, None, True, False, 18, "1A2744"),
    "empty": (None, None, None, None, None, None, None, None),
    "heading": (None, 10, 2, True, True, False, 10, "1A2744"),
    "detail": (None, None, 4, None, False, False, 10, None),
    "area": (None, 6, 2, True, True, False, 10, None),
    "rule": (None, None, None, None, False, False, 8, "D1D5DB"),
    "section body": (None, 4, 8, None, False, False, 11, None),
    "signature": (None, None, 6, None, False, False, 11, None),
    "footer": (WD_ALIGN_PARAGRAPH.CENTER, None, None, None, False, False, 8, "6B7280"),
    "label": (None, None, None, None, True, False, 10, None),
    "value": (None, None, None, None, False, False, 10, None),
}
for _heading, _color in SECTIONS:
    FORMATS["section heading " + _heading] = (None, None, None, True, True, True, 13, _color)


class Text:
    """Compares equal to any text that matches a regular expression."""

    def __init__(self, pattern):
        self.pattern = pattern

    def __eq__(self, other):
        return isinstance(other, str) and re.fullmatch(self.pattern, other) is not None

    def __repr__(self):
        return "Text(%r)" % self.pattern


GENERATED = Text(r"(January|February|March|April|May|June|July|August|September|October|November|December)"
                 r" \d\d, \d{4} at (0[1-9]|1[0-2]):[0-5]\d (AM|PM)")


def P(text, role):
    return ("p", text, role)


def T(rows):
    return ("t", [tuple(row) for row in rows])


def H(text):
    return P(text, "heading")


def outline_of(meta_rows, middle, section_texts):
    """The whole body of a note, block by block, as the export lays it out."""
    blocks = [P(TITLE, "title"), P("", "empty"), T(list(meta_rows) + [("Generated", GENERATED)])]
    blocks += middle
    blocks += [P("", "empty"), P(RULE, "rule")]
    for (heading, _), text in zip(SECTIONS, section_texts):
        blocks += [P("", "empty"), P(heading, "section heading " + heading), P(text, "section body")]
    blocks += [P("", "empty"), P("", "empty")]
    blocks += [P(line, "signature") for line in SIG_LINES]
    return blocks


WORKED_EXAMPLE = {
    "client_id": "J.D.",
    "session_date": "2024-03-05",
    "session_type": "Telehealth (video)",
    "duration": 50,
    "cpt_code": "90834",
    "diagnosis_codes": ["F41.1", "F32.0"],
    "treatment_goals": "  Reduce worry episodes to 2 per week.\n",
    "notes": "Client reports work stress; practiced breathing in session.",
    "mental_status": {"Appearance": "Well-groomed", "Mood": "",
                      "Orientation": "X3: Oriented to person, place, and time"},
    "assessment_scores": {"GAD-7": 12, "PHQ-9": ""},
    "interventions": ["CBT", "Diaphragmatic breathing"],
    "safety_assessment": {"denies_all_risk": False, "areas": [{
        "area": "Suicidal ideation", "level": "Low", "intent_to_act": " Denied ", "plan_to_act": "",
        "protective_factors": "Family support"}]},
    "sections": {
        "s": "Client reports <work> stress & \"family\" strain.\nSleep improved.\r\nAppetite\tstable.",
        "o": "Alert, oriented, cooperative.",
        "a": "Progress toward goals.\nRisk Summary: low.",
        "p": "Continue weekly CBT.",
    },
}

# name, record, metadata rows before "Generated", blocks between the metadata
# table and the rule, the four section texts as shown.
CASES = [
    ("empty object", {}, [], [], [PLACEHOLDER] * 4),
    ("worked example", WORKED_EXAMPLE,
     [("Client ID / Initials", "J.D."), ("Session Date", "2024-03-05"), ("Session Type", "Telehealth (video)"),
      ("Duration", "50 minutes"), ("CPT / Billing Code", "90834"), ("Diagnosis 1 (ICD-10)", "F41.1"),
      ("Diagnosis 2 (ICD-10)", "F32.0")],
     [H("Treatment Plan Goals"), P("Reduce worry episodes to 2 per week.", "detail"),
      H("Mental Status Observations"),
      T([("Appearance", "Well-groomed"), ("Orientation", "X3: Oriented to person, place, and time")]),
      H("Standardized Assessment Scores"), T([("GAD-7", "12")]),
      H("Interventions Used This Session"), P("CBT, Diaphragmatic breathing", "detail"),
      H("Safety Assessment"), P("Area of Risk 1: Suicidal ideation", "area"),
      T([("Level of Risk", "Low"), ("Intent to Act", "Denied"), ("Protective Factors", "Family support")])],
     ["Client reports <work> stress & \"family\" strain.\nSleep improved.\nAppetite\tstable.",
      "Alert, oriented, cooperative.", "Progress toward goals.\nRisk Summary: low.", "Continue weekly CBT."]),
    ("one diagnosis", {"diagnosis_codes": ["F41.1"]}, [("Diagnosis (ICD-10)", "F41.1")], [], [PLACEHOLDER] * 4),
    ("a code and an empty string", {"diagnosis_codes": ["F41.1", ""]},
     [("Diagnosis 1 (ICD-10)", "F41.1"), ("Diagnosis 2 (ICD-10)", "")], [], [PLACEHOLDER] * 4),
    ("duration number 50", {"duration": 50}, [("Duration", "50 minutes")], [], [PLACEHOLDER] * 4),
    ("duration text 50", {"duration": "50"}, [("Duration", "50 minutes")], [], [PLACEHOLDER] * 4),
    ("duration number 0", {"duration": 0}, [], [], [PLACEHOLDER] * 4),
    ("duration text 0", {"duration": "0"}, [("Duration", "0 minutes")], [], [PLACEHOLDER] * 4),
    ("client id of three spaces, session date", {"client_id": "   ", "session_date": "2025-03-05"},
     [("Client ID / Initials", "   "), ("Session Date", "2025-03-05")], [], [PLACEHOLDER] * 4),
    ("empty mental-status entries dropped, order kept",
     {"mental_status": {"Mood": "", "Affect": "Flat", "Speech": None, "Orientation": "X3: Oriented"}},
     [], [H("Mental Status Observations"), T([("Affect", "Flat"), ("Orientation", "X3: Oriented")])],
     [PLACEHOLDER] * 4),
    ("every entry empty: no subsection", {"mental_status": {"Mood": ""}, "assessment_scores": {"PHQ-9": 0}},
     [], [], [PLACEHOLDER] * 4),
    ("score 0 as text stays", {"assessment_scores": {"PHQ-9": 0, "GAD-7": "0"}},
     [], [H("Standardized Assessment Scores"), T([("GAD-7", "0")])], [PLACEHOLDER] * 4),
    ("denial only", {"safety_assessment": {"denies_all_risk": True}},
     [], [H("Safety Assessment"), P(DENIAL, "detail")], [PLACEHOLDER] * 4),
    ("no denial, no areas", {"safety_assessment": {"denies_all_risk": False, "areas": []}},
     [], [], [PLACEHOLDER] * 4),
    ("denial first; an area without name or fields; whitespace risk fields",
     {"safety_assessment": {"denies_all_risk": "no", "areas": [
         {}, {"area": "Self-harm", "level": "  Moderate  ", "intent_to_act": " \t\n ",
              "means_to_act": "None identified"}]}},
     [], [H("Safety Assessment"), P(DENIAL, "detail"), P("Area of Risk 1: (unspecified)", "area"),
          P("Area of Risk 2: Self-harm", "area"),
          T([("Level of Risk", "Moderate"), ("Means to Act", "None identified")])],
     [PLACEHOLDER] * 4),
    ("one empty intervention: a paragraph without a run", {"interventions": [""]},
     [], [H("Interventions Used This Session"), P("", "detail")], [PLACEHOLDER] * 4),
    ("whitespace treatment goals", {"treatment_goals": " \n\t "}, [], [], [PLACEHOLDER] * 4),
    ("three-line section, sections with only s",
     {"sections": {"s": "  line one\nline two\r\nline three  "}}, [], [],
     ["line one\nline two\nline three", PLACEHOLDER, PLACEHOLDER, PLACEHOLDER]),
    ("blank section texts", {"sections": {"s": "   ", "o": "Observed.", "a": "\n", "p": "Plan.", "x": "ignored"}},
     [], [], [PLACEHOLDER, "Observed.", PLACEHOLDER, "Plan."]),
    ("characters XML cannot carry are dropped",
     {"client_id": "A\u0001B <&> \"q\"\u000b", "sections": {"s": "tab\there\u0000?\ufffe"}},
     [("Client ID / Initials", "AB <&> \"q\"")], [], ["tab\there?", PLACEHOLDER, PLACEHOLDER, PLACEHOLDER]),
    ("other keys and the notes are not shown", {"notes": "Scratch notes.", "unknown": {"a": 1}}, [], [],
     [PLACEHOLDER] * 4),
]


class Exporter:
    """Runs the route handler on request bodies, with HOME in a temporary directory."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="quillmere-docx-")
        self.home = os.path.join(self.root, "home")
        os.mkdir(self.home)

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def export(self, body):
        out = tempfile.mkdtemp(dir=self.root)
        body_path = os.path.join(out, "body.json")
        with open(body_path, "wb") as f:
            f.write(body if isinstance(body, bytes) else json.dumps(body).encode())
        subprocess.run([TOOL, body_path, out], env=dict(os.environ, HOME=self.home), check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        with open(os.path.join(out, "reply.json"), encoding="utf-8") as f:
            reply = json.load(f)
        path = os.path.join(out, "body.docx")
        return reply, (path if os.path.exists(path) else None)


def body_blocks(document):
    """The body's paragraphs and tables, in order."""
    blocks = []
    for child in document.element.body.iterchildren():
        tag = child.tag.split("}")[1]
        if tag == "p":
            blocks.append(Paragraph(child, document._body))
        elif tag == "tbl":
            blocks.append(Table(child, document._body))
    return blocks


def shape(block):
    if isinstance(block, Table):
        return ("t", [tuple(cell.text for cell in row.cells) for row in block.rows])
    return ("p", block.text)


def today_file_name():
    return "SOAP_Note_%s.docx" % datetime.date.today().isoformat()


class Structure(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.exporter = Exporter()
        cls.results = {}
        for name, record, *_ in CASES:
            reply, path = cls.exporter.export(record)
            cls.results[name] = (reply, path and docx.Document(path), path)

    @classmethod
    def tearDownClass(cls):
        cls.exporter.close()

    def check_format(self, paragraph, role, where):
        align, before, after, keep, bold, underline, size, color = FORMATS[role]
        fmt = paragraph.paragraph_format
        self.assertEqual(paragraph.alignment, align, where)
        self.assertEqual(fmt.space_before, None if before is None else Pt(before), where)
        self.assertEqual(fmt.space_after, None if after is None else Pt(after), where)
        self.assertEqual(fmt.keep_with_next, keep, where + ": keep with next")
        if paragraph.text == "":
            self.assertEqual(len(paragraph.runs), 0, where + ": an empty paragraph has no run")
            return
        self.assertEqual(len(paragraph.runs), 1, where + ": exactly one run")
        run = paragraph.runs[0]
        self.assertEqual(bool(run.bold), bold, where)
        self.assertEqual(bool(run.underline), underline, where)
        if underline:
            self.assertIs(run.underline, True, where + ": single underline")
        self.assertEqual(run.font.size, Pt(size), where)
        self.assertEqual(None if run.font.color.rgb is None else str(run.font.color.rgb), color, where)

    def test_body_blocks_in_order_with_their_formats(self):
        for name, _, meta, middle, sections in CASES:
            with self.subTest(name):
                reply, document, _ = self.results[name]
                self.assertEqual(reply["status"], 200)
                expected = outline_of(meta, middle, sections)
                blocks = body_blocks(document)
                self.assertEqual([shape(b) for b in blocks], [e[:2] for e in expected])
                for i, (block, want) in enumerate(zip(blocks, expected)):
                    where = "%s, block %d %r" % (name, i, want[1])
                    if isinstance(block, Paragraph):
                        self.check_format(block, want[2], where)
                        continue
                    self.assertEqual(block.style.name, "Table Grid", where)
                    self.assertEqual(len(block.columns), 2, where)
                    self.assertIsInstance(blocks[i + 1], Paragraph, where + ": a paragraph follows every table")
                    # A risk area's table stays whole: every row but the last keeps with the next.
                    kept_whole = expected[i - 1][2] == "area"
                    for n, row in enumerate(block.rows):
                        self.assertEqual(len(row._tr.xpath("./w:trPr/w:cantSplit")), 1, where + ": row never splits")
                        keep = True if kept_whole and n + 1 < len(block.rows) else None
                        label, value = row.cells
                        for cell, role in ((label, "label"), (value, "value")):
                            self.assertEqual(len(cell.paragraphs), 1, where)
                            self.assertEqual(cell.paragraphs[0].paragraph_format.keep_with_next, keep,
                                             "%s, row %d: keep with next" % (where, n + 1))
                            self.assertEqual(len(cell.paragraphs[0].runs), 1, where + ": one run per cell")
                            run = cell.paragraphs[0].runs[0]
                            self.assertEqual(bool(run.bold), FORMATS[role][4], where)
                            self.assertEqual(run.font.size, Pt(10), where)

    def test_page_margins_and_footer(self):
        for name, *_ in CASES:
            with self.subTest(name):
                _, document, _ = self.results[name]
                self.assertEqual(len(document.sections), 1)
                section = document.sections[0]
                self.assertEqual((section.top_margin, section.bottom_margin), (Inches(1), Inches(1)))
                self.assertEqual((section.left_margin, section.right_margin), (Inches(1.25), Inches(1.25)))
                self.assertFalse(section.footer.is_linked_to_previous)
                footer = section.footer.paragraphs
                self.assertEqual([p.text for p in footer], FOOTER_LINES)
                for i, paragraph in enumerate(footer):
                    self.check_format(paragraph, "footer", "%s, footer line %d" % (name, i + 1))

    def test_document_properties_hold_the_title_and_nothing_of_the_record(self):
        parts = set()
        for name, *_ in CASES:
            with self.subTest(name):
                _, document, path = self.results[name]
                properties = document.core_properties
                self.assertEqual(properties.title, TITLE)
                self.assertEqual((properties.author, properties.last_modified_by), ("", ""))
                with zipfile.ZipFile(path) as archive:
                    app = archive.read("docProps/app.xml")
                    parts.add((archive.read("docProps/core.xml"), app))
                self.assertIn(b"<Application>Quillmere</Application>", app)
        # The same properties whatever the record holds: no client data reaches them.
        self.assertEqual(len(parts), 1)

    def test_generated_time_is_the_local_time_now(self):
        _, document, _ = self.results["empty object"]
        table = document.tables[0]
        text = table.rows[-1].cells[1].text
        when = datetime.datetime.strptime(text, "%B %d, %Y at %I:%M %p")
        self.assertLess(abs((datetime.datetime.now() - when).total_seconds()), 300, text)

    def test_line_breaks_stay_in_one_paragraph(self):
        _, document, _ = self.results["three-line section, sections with only s"]
        body = [p for p in document.paragraphs if p.text.startswith("line one")]
        self.assertEqual(len(body), 1)
        run = body[0].runs[0]._r
        self.assertEqual(len(run.xpath("./w:br")), 2)
        self.assertEqual([t.text for t in run.xpath("./w:t")], ["line one", "line two", "line three"])

    def test_file_name_and_headers(self):
        for name, record, *_ in CASES:
            with self.subTest(name):
                reply, _, _ = self.results[name]
                self.assertTrue(reply["attachment"])
                self.assertEqual(reply["content_type"], DOCX_TYPE)
                date = record.get("session_date")
                expected = "SOAP_Note_%s.docx" % date if date else today_file_name()
                self.assertEqual(reply["filename"], expected)
                self.assertIn(["Content-Disposition", 'attachment; filename="%s"; filename*=UTF-8\'\'%s'
                               % (expected, expected)], reply["headers"])
                self.assertIn(["Cache-Control", "no-store"], reply["headers"])

    def test_two_exports_differ_only_in_the_generated_time(self):
        first_reply, _, first_path = self.results["worked example"]
        second_reply, second_path = self.exporter.export(WORKED_EXAMPLE)
        self.assertEqual(first_reply["headers"], second_reply["headers"])

        def parts(path):
            with zipfile.ZipFile(path) as archive:
                return {info.filename: (archive.read(info), info.date_time) for info in archive.infolist()}

        first, second = parts(first_path), parts(second_path)
        self.assertEqual(first.keys(), second.keys())
        generated = re.compile(GENERATED.pattern.encode())
        for name in first:
            a, b = first[name][0], second[name][0]
            if name == "word/document.xml":
                self.assertEqual(len(generated.findall(a)), 1)
                a, b = generated.sub(b"TIME", a), generated.sub(b"TIME", b)
            self.assertEqual(a, b, name)
            self.assertEqual(first[name][1], second[name][1], name)


class LibreOffice(unittest.TestCase):
    """A word processor opens the documents, shows their text and lays out their pages."""

    def convert(self, records):
        """Exports each record and converts the documents to PDF with LibreOffice in one run.
        Returns, by the records' names, the text of each page."""
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        if soffice is None or shutil.which("pdftotext") is None:
            self.fail("LibreOffice (soffice) and pdftotext are needed: install libreoffice-writer-nogui "
                      "and poppler-utils")
        exporter = Exporter()
        self.addCleanup(exporter.close)
        documents = {}
        for name, record in records.items():
            _, path = exporter.export(record)
            target = os.path.join(exporter.root, "%d.docx" % len(documents))
            shutil.copy(path, target)
            documents[name] = target
        profile = os.path.join(exporter.root, "lo-profile")
        out_dir = os.path.join(exporter.root, "pdf")
        subprocess.run([soffice, "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
                        "--nologo", "--convert-to", "pdf", "--outdir", out_dir] + list(documents.values()),
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=240,
                       env=dict(os.environ, HOME=exporter.home))
        pages = {}
        for name, target in documents.items():
            pdf = os.path.join(out_dir, os.path.basename(target)[:-len(".docx")] + ".pdf")
            text = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"], check=True, capture_output=True,
                                  timeout=60).stdout.decode("utf-8")
            pages[name] = text.split("\f")
        return pages

    def test_converts_to_pdf_with_every_text(self):
        names = ("worked example", "empty object")
        pages = self.convert({name: next(case[1] for case in CASES if case[0] == name) for name in names})

        def shown_text(name):
            return " ".join("\f".join(pages[name]).split())

        def assert_in_order(text, pieces):
            at = 0
            for piece in pieces:
                found = text.find(" ".join(piece.split()), at)
                self.assertGreaterEqual(found, 0, "%r not found after position %d in: %s" % (piece, at, text))
                at = found + len(piece.split()[0])

        worked = shown_text("worked example")
        sections = WORKED_EXAMPLE["sections"]
        assert_in_order(worked, [
            TITLE, "Client ID / Initials", "J.D.", "Duration", "50 minutes", "Diagnosis 2 (ICD-10)", "F32.0",
            "Generated", "Treatment Plan Goals", "Reduce worry episodes to 2 per week.",
            "Orientation", "X3: Oriented to person, place, and time", "GAD-7", "12",
            "Interventions Used This Session", "CBT, Diaphragmatic breathing",
            "Area of Risk 1: Suicidal ideation", "Intent to Act", "Denied",
            "SUBJECTIVE", "Client reports <work> stress & \"family\" strain.", "Sleep improved.", "Appetite",
            "stable.", "OBJECTIVE", sections["o"], "ASSESSMENT", "Risk Summary: low.", "PLAN", sections["p"]])
        for piece in FOOTER_LINES + ["Clinician Signature:", "NPI #:", "(if applicable)"]:
            self.assertIn(piece, worked)

        empty = shown_text("empty object")
        assert_in_order(empty, [TITLE, "Generated"] + [piece for heading, _ in SECTIONS
                                                       for piece in (heading, PLACEHOLDER)] + ["Printed Name:"])
        self.assertIn(FOOTER_LINES[0], empty)


    def test_a_risk_area_and_a_table_row_never_break_across_pages(self):
        """Treatment goals of more and more lines push the block down across the end of
        the first page, one line at a time; the block must always stay on one page."""
        area = {"area": "Suicidal ideation", "level": "Moderate", "intent_to_act": "Denied",
                "plan_to_act": "Vague plan", "means_to_act": "Has access", "risk_factors": "Lives alone",
                "protective_factors": "Sister nearby", "additional_details": "Plan reviewed"}
        long_row = "\n".join("Observation %02d" % n for n in range(1, 9))
        blocks = [
            ("risk area", {"safety_assessment": {"areas": [area]}},
             ["Area of Risk 1: Suicidal ideation", "Level of Risk", "Moderate", "Intent to Act", "Plan to Act",
              "Means to Act", "Risk Factors", "Protective Factors", "Additional Details", "Plan reviewed"]),
            ("row of eight lines", {"mental_status": {"Thought content": long_row}},
             ["Thought content"] + long_row.split("\n")),
        ]
        records = {}
        for name, record, _ in blocks:
            for lines in range(26, 50):
                goals = "\n".join("Goal line %d" % n for n in range(lines))
                records[(name, lines)] = dict(record, treatment_goals=goals)
        pages = self.convert(records)
        for name, _, pieces in blocks:
            with self.subTest(name):
                pages_used = set()
                for lines in range(26, 50):
                    text = pages[(name, lines)]
                    where = {piece: [n for n, page in enumerate(text, 1) if piece in page] for piece in pieces}
                    for piece, found in where.items():
                        self.assertEqual(len(found), 1, "%s after %d lines: %r on pages %s" % (name, lines, piece,
                                                                                             found))
                    self.assertEqual(len({found[0] for found in where.values()}), 1,
                                     "%s after %d lines breaks across pages: %s" % (name, lines, where))
                    pages_used.add(where[pieces[0]][0])
                self.assertEqual(pages_used, {1, 2}, "the filler must carry the block across the page end")

def main():
    global TOOL
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--libreoffice", action="store_true")
    args, rest = parser.parse_known_args()
    TOOL = os.path.abspath(args.tool)
    suite = unittest.TestLoader().loadTestsFromTestCase(LibreOffice if args.libreoffice else Structure)
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
