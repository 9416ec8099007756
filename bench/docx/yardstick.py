#!/usr/bin/env python3
"""Yardstick for the DOCX export benchmark: the same progress note built with
python-docx, from the same JSON body, by the same reading rules and layout, and
saved into memory. Prints "median_ms <value> runs <n> bytes <size> faults
<minor page faults per export>".

    yardstick.py <record.json> [runs]
"""

import datetime
import io
import json
import resource
import statistics
import sys
import time

import docx
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.shared import Inches, Pt, RGBColor

PLACEHOLDER = "[Clinician to complete]"
NAVY = RGBColor(26, 39, 68)
GREY = RGBColor(107, 114, 128)
RULE_GREY = RGBColor(209, 213, 219)
SECTION_DEFS = [("s", "SUBJECTIVE", RGBColor(29, 78, 216)), ("o", "OBJECTIVE", RGBColor(15, 118, 110)),
                ("a", "ASSESSMENT", RGBColor(180, 93, 9)), ("p", "PLAN", RGBColor(21, 128, 61))]
RISK_FIELDS = [("level", "Level of Risk"), ("intent_to_act", "Intent to Act"), ("plan_to_act", "Plan to Act"),
               ("means_to_act", "Means to Act"), ("risk_factors", "Risk Factors"),
               ("protective_factors", "Protective Factors"), ("additional_details", "Additional Details")]
SIG_LINES = [
    "Clinician Signature: " + "_" * 32 + "     Date: " + "_" * 12,
    "Printed Name: " + "_" * 32,
    "Credentials / License Type: " + "_" * 32,
    "License #: " + "_" * 32 + "     State: " + "_" * 12,
    "NPI #: " + "_" * 32 + "     (if applicable)",
]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


def empty(value):
    return value is None or value is False or value == 0 or value in ("", [], {})


def text_of(value):
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        return json.dumps(value)
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def add_subsection_heading(doc, text):
    p = doc.add_paragraph()
    p.paragraph_format.space_before = Pt(10)
    p.paragraph_format.space_after = Pt(2)
    run = p.add_run(text)
    run.bold = True
    run.font.size = Pt(10)
    run.font.color.rgb = NAVY


def add_kv_table(doc, rows):
    table = doc.add_table(rows=len(rows), cols=2)
    table.style = "Table Grid"
    for i, (label, value) in enumerate(rows):
        run = table.cell(i, 0).paragraphs[0].add_run(label)
        run.bold = True
        run.font.size = Pt(10)
        table.cell(i, 1).paragraphs[0].add_run(value).font.size = Pt(10)


def add_detail(doc, text):
    p = doc.add_paragraph(text)
    p.paragraph_format.space_after = Pt(4)
    for run in p.runs:
        run.font.size = Pt(10)


def export(body):
    record = json.loads(body)
    now = datetime.datetime.now()
    doc = docx.Document()
    for section in doc.sections:
        section.top_margin = section.bottom_margin = Inches(1)
        section.left_margin = section.right_margin = Inches(1.25)
        footer = section.footer
        first = footer.paragraphs[0]
        first.alignment = WD_ALIGN_PARAGRAPH.CENTER
        run = first.add_run("CONFIDENTIAL \u2014 For clinical use only.")
        run.font.size = Pt(8)
        run.font.color.rgb = GREY
        second = footer.add_paragraph()
        second.alignment = WD_ALIGN_PARAGRAPH.CENTER
        run = second.add_run("This document is not considered official until reviewed, dated, and signed by the "
                             "clinician.")
        run.font.size = Pt(8)
        run.font.color.rgb = GREY

    title = doc.add_paragraph()
    title.alignment = WD_ALIGN_PARAGRAPH.CENTER
    run = title.add_run("SOAP Progress Note")
    run.bold = True
    run.font.size = Pt(18)
    run.font.color.rgb = NAVY
    doc.add_paragraph()

    meta = []
    for key, label in (("client_id", "Client ID / Initials"), ("session_date", "Session Date"),
                       ("session_type", "Session Type")):
        if not empty(record.get(key)):
            meta.append((label, text_of(record[key])))
    if not empty(record.get("duration")):
        meta.append(("Duration", text_of(record["duration"]) + " minutes"))
    if not empty(record.get("cpt_code")):
        meta.append(("CPT / Billing Code", text_of(record["cpt_code"])))
    codes = record.get("diagnosis_codes") or []
    for n, code in enumerate(codes, 1):
        meta.append(("Diagnosis (ICD-10)" if len(codes) == 1 else "Diagnosis %d (ICD-10)" % n, code))
    hour = now.hour % 12 or 12
    meta.append(("Generated", "%s %02d, %d at %02d:%02d %s" % (MONTHS[now.month - 1], now.day, now.year, hour,
                                                               now.minute, "AM" if now.hour < 12 else "PM")))
    add_kv_table(doc, meta)

    goals = (record.get("treatment_goals") or "").strip()
    if goals:
        add_subsection_heading(doc, "Treatment Plan Goals")
        add_detail(doc, goals)
    for key, heading in (("mental_status", "Mental Status Observations"),
                         ("assessment_scores", "Standardized Assessment Scores")):
        rows = [(k, text_of(v)) for k, v in (record.get(key) or {}).items() if not empty(v)]
        if rows:
            add_subsection_heading(doc, heading)
            add_kv_table(doc, rows)
    if not empty(record.get("interventions")):
        add_subsection_heading(doc, "Interventions Used This Session")
        add_detail(doc, ", ".join(record["interventions"]))
    safety = record.get("safety_assessment") or {}
    denies = not empty(safety.get("denies_all_risk"))
    areas = safety.get("areas") or []
    if denies or areas:
        add_subsection_heading(doc, "Safety Assessment")
        if denies:
            add_detail(doc, "Client denies all areas of risk. No contrary clinical indications present.")
        for n, area in enumerate(areas, 1):
            name = text_of(area["area"]) if not empty(area.get("area")) else "(unspecified)"
            p = doc.add_paragraph()
            p.paragraph_format.space_before = Pt(6)
            p.paragraph_format.space_after = Pt(2)
            run = p.add_run("Area of Risk %d: %s" % (n, name))
            run.bold = True
            run.font.size = Pt(10)
            rows = [(label, (area.get(key) or "").strip()) for key, label in RISK_FIELDS]
            rows = [row for row in rows if row[1]]
            if rows:
                add_kv_table(doc, rows)

    doc.add_paragraph()
    run = doc.add_paragraph().add_run("\u2500" * 72)
    run.font.size = Pt(8)
    run.font.color.rgb = RULE_GREY
    sections = record.get("sections") or {}
    for key, heading, color in SECTION_DEFS:
        doc.add_paragraph()
        run = doc.add_paragraph().add_run(heading)
        run.bold = True
        run.underline = True
        run.font.size = Pt(13)
        run.font.color.rgb = color
        text = (sections.get(key) or "").strip() or PLACEHOLDER
        p = doc.add_paragraph()
        p.paragraph_format.space_before = Pt(4)
        p.paragraph_format.space_after = Pt(8)
        run = p.add_run(text)
        run.font.size = Pt(11)
    doc.add_paragraph()
    doc.add_paragraph()
    for line in SIG_LINES:
        p = doc.add_paragraph()
        p.paragraph_format.space_after = Pt(6)
        p.add_run(line).font.size = Pt(11)

    buffer = io.BytesIO()
    doc.save(buffer)
    return buffer.getvalue()


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: yardstick.py <record.json> [runs]")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with open(sys.argv[1], "rb") as f:
        body = f.read()
    size = 0
    for _ in range(3):  # warm-up
        size = len(export(body))
    times = []
    faults_before = resource.getrusage(resource.RUSAGE_SELF).ru_minflt
    for _ in range(runs):
        start = time.perf_counter()
        export(body)
        times.append((time.perf_counter() - start) * 1000)
    faults = (resource.getrusage(resource.RUSAGE_SELF).ru_minflt - faults_before) / runs
    print("median_ms %.4f runs %d bytes %d faults %.2f" % (statistics.median(times), runs, size, faults))


if __name__ == "__main__":
    main()
