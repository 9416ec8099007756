// The DOCX writer: the document model's operations and the WordprocessingML
// parts; docx_package.cpp makes the zip package of them.
//
// Threading: no shared state of its own; each save() builds its own parts, and
// the package takes a compressor from its pool (docx_package.cpp).
#include "export/docx_writer.h"

#include "export/docx_package.h"
#include "service/utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace quillmere::docx {

namespace {

// The writer's style set: the only table style a caller may name.
struct TableStyle {
    // What a caller passes to set_style; it is compared exactly, case included.
    std::string_view name;
    // What the table markup refers to; it must equal the style's w:styleId in styles_part.
    std::string_view id;
};
// A new entry also needs its style definition in styles_part, or tables would refer to a style the
// package does not define.
constexpr std::array<TableStyle, 1> TABLE_STYLES = {{{"Table Grid", "TableGrid"}}};

constexpr std::string_view W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view R_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships";
// A prefix: the kind of relationship, such as "styles" or "footer", is appended to it. The core
// properties type lies outside this prefix and so has a constant of its own.
constexpr std::string_view REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view CORE_PROPERTIES_TYPE =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
constexpr std::string_view APPLICATION = "Quillmere";
constexpr std::string_view XML_DECL = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// ---- Text ------------------------------------------------------------------

// Whether XML 1.0 can carry the character (tab and line breaks are handled apart).
bool is_xml_char(char32_t code) {
    // Leaves out the control characters below U+0020, the surrogates U+D800 to U+DFFF, and U+FFFE
    // and U+FFFF.
    return (code >= 0x20 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD) ||
           (code >= 0x10000 && code <= 0x10FFFF);
}

// Appends `text` as XML character data: the characters special to XML escaped,
// characters that XML 1.0 cannot carry and bytes that are not UTF-8 dropped.
// Tab, line feed and carriage return are dropped too: a caller that keeps them
// writes them in its own way between the pieces it escapes.
void append_escaped(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Testing single bytes is enough for the three special characters: in UTF-8 every byte of
        // a longer sequence is 0x80 or above, so none can be mistaken for one of them.
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            ++i;
            continue;
        case '<':
            out += "&lt;";
            ++i;
            continue;
        case '>':
            out += "&gt;";
            ++i;
            continue;
        default:
            break;
        }
        const auto [code, length] = decode_utf8(text, i);
        if (length == 0) {
            // Only one byte is skipped before decoding is tried again, so a stray byte does not
            // take the text after it along: "a", 0xFF, "b" comes out as "ab".
            ++i;  // not UTF-8: dropped
            continue;
        }
        if (is_xml_char(code)) {
            // Copies the original bytes; the decoded code point serves only for the check.
            out.append(text.substr(i, length));
        }
        i += length;
    }
}

// Writes the content of a run: text in w:t elements (spaces preserved), each line
// break as w:br and each tab as w:tab. A w:t is written only around text that
// keeps at least one character.
void append_run_content(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // The end of the piece before the next break or tab. With none left, find_first_of returns
        // npos, which min turns into the end of the text. For example, "a", tab, "b", CRLF gives
        // the text a, a tab, the text b and one break.
        const std::size_t end = std::min(text.find_first_of("\r\n\t", i), text.size());
        if (end > i) {
            // Whether anything survives escaping is known only afterwards, so the opening tag is
            // written first and its start remembered. A piece holding nothing but U+0001 adds
            // nothing after `content`, and the output is cut back to `open`.
            const std::size_t open = out.size();
            out += "<w:t xml:space=\"preserve\">";
            const std::size_t content = out.size();
            append_escaped(out, text.substr(i, end - i));
            if (out.size() == content) {
                out.resize(open);  // nothing was left to show
            } else {
                out += "</w:t>";
            }
        }
        // The text ended without a separator, so there is no character at `end` to read.
        if (end == text.size()) {
            break;
        }
        // A lone CR and a lone LF each count as a break, so two LFs in a row leave an empty line.
        if (text[end] == '\t') {
            out += "<w:tab/>";
        } else {
            out += "<w:br/>";
        }
        // A CRLF pair is one line break.
        i = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
    }
}

// Writes the bare number; the unit is the caller's matter. It is twips for spacing, widths and
// margins, but half-points for font sizes.
void append_length(std::string& out, int value) {
    out += std::to_string(value);
}

// Six upper-case hex digits without "#", the form w:color takes: {26, 39, 68} gives "1A2744".
void append_rgb(std::string& out, Rgb color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", color.red, color.green, color.blue);
    out += hex;
}

// ---- Body ------------------------------------------------------------------

void append_run(std::string& out, const Run& run) {
    out += "<w:r>";
    // The properties element is left out when nothing is set, and the run then takes the document
    // defaults from styles_part. A size counts as set by its presence, even when its value is 0.
    if (run.bold || run.underline != Underline::None || run.size || run.color) {
        // Elements in the order the schema requires.
        out += "<w:rPr>";
        if (run.bold) {
            // The second element, like w:szCs below, carries the same setting to complex-script
            // text such as Arabic or Hebrew, which ignores the first.
            out += "<w:b/><w:bCs/>";
        }
        if (run.color) {
            out += "<w:color w:val=\"";
            append_rgb(out, *run.color);
            out += "\"/>";
        }
        if (run.size) {
            // Font sizes are given in half-points, which are 10 twips each; adding 5 rounds to the
            // nearest. 10 pt is 200 twips and gives 20, while 206 twips give 21.
            const int half_points = (run.size->twips + 5) / 10;
            out += "<w:sz w:val=\"";
            append_length(out, half_points);
            out += "\"/><w:szCs w:val=\"";
            append_length(out, half_points);
            out += "\"/>";
        }
        if (run.underline == Underline::Single) {
            out += "<w:u w:val=\"single\"/>";
        }
        out += "</w:rPr>";
    }
    // The content comes after the properties because w:rPr must be the first child of its run.
    append_run_content(out, run.text);
    out += "</w:r>";
}

// `keep_with_next` also holds for the paragraphs of a table row kept with the next row.
void append_paragraph(std::string& out, const Paragraph& paragraph, bool keep_with_next) {
    out += "<w:p>";
    if (keep_with_next || paragraph.space_before || paragraph.space_after ||
        paragraph.alignment != Alignment::Default) {
        // Elements in the order the schema requires.
        out += "<w:pPr>";
        if (keep_with_next) {
            out += "<w:keepNext/>";
        }
        // Both distances are attributes of one w:spacing element. A side that is not set is left
        // out and falls back to the default; a set one is in twips, so 4 pt is written as 80.
        if (paragraph.space_before || paragraph.space_after) {
            out += "<w:spacing";
            if (paragraph.space_before) {
                out += " w:before=\"";
                append_length(out, paragraph.space_before->twips);
                out += '"';
            }
            if (paragraph.space_after) {
                out += " w:after=\"";
                append_length(out, paragraph.space_after->twips);
                out += '"';
            }
            out += "/>";
        }
        if (paragraph.alignment == Alignment::Center) {
            out += "<w:jc w:val=\"center\"/>";
        }
        out += "</w:pPr>";
    }
    // A paragraph without runs is still written, as an empty element that shows as a blank line.
    for (const Run& run : paragraph.runs()) {
        append_run(out, run);
    }
    out += "</w:p>";
}

void append_paragraph(std::string& out, const Paragraph& paragraph) {
    append_paragraph(out, paragraph, paragraph.keep_with_next);
}

// Columns share the width between the margins equally. No row breaks across a
// page; in a table kept together, every row but the last keeps with the next.
void append_table(std::string& out, const Table& table, int text_width) {
    // Integer division, in twips. The Table constructor refuses zero columns, so the divisor is at
    // least 1.
    const int column_width = text_width / static_cast<int>(table.column_count());
    std::string width = std::to_string(column_width);
    out += "<w:tbl><w:tblPr>";
    // Without a style the table falls back to the default "Normal Table", which has no borders.
    if (!table.style_id().empty()) {
        out += "<w:tblStyle w:val=\"";
        out += table.style_id();
        out += "\"/>";
    }
    out += "<w:tblW w:w=\"";
    // The product and not text_width, so that the total matches the sum of the columns after
    // rounding down: 1000 twips over three columns give 333 each and 999 in all.
    append_length(out, column_width * static_cast<int>(table.column_count()));
    // The fixed layout makes word processors use the given widths instead of fitting the columns
    // to their content.
    out += "\" w:type=\"dxa\"/><w:tblLayout w:type=\"fixed\"/>"
           "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"1\" "
           "w:lastColumn=\"0\" w:noHBand=\"0\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
    for (std::size_t column = 0; column < table.column_count(); ++column) {
        out += "<w:gridCol w:w=\"" + width + "\"/>";
    }
    out += "</w:tblGrid>";
    for (std::size_t row = 0; row < table.row_count(); ++row) {
        // The last row is left out because keeping it with the next would tie the table to the
        // paragraph after it. In a table of three rows, rows 0 and 1 are kept and row 2 is not.
        const bool keep_row_with_next = table.keep_together && row + 1 < table.row_count();
        out += "<w:tr><w:trPr><w:cantSplit/></w:trPr>";
        for (std::size_t column = 0; column < table.column_count(); ++column) {
            out += "<w:tc><w:tcPr><w:tcW w:w=\"" + width + "\" w:type=\"dxa\"/></w:tcPr>";
            for (const Paragraph& paragraph : table.cell(row, column).paragraphs()) {
                // The format has no keep-with-next setting for a row, so the row's wish is put on
                // every paragraph in its cells.
                append_paragraph(out, paragraph, paragraph.keep_with_next || keep_row_with_next);
            }
            out += "</w:tc>";
        }
        out += "</w:tr>";
    }
    out += "</w:tbl>";
}

// document_relationships defines this id and append_section_properties refers to it; both call
// this function so that they cannot drift apart.
std::string footer_rel_id(std::size_t section) {
    return "rIdFooter" + std::to_string(section + 1);
}

// The bare file name, "footer1.xml" for section 0. The relationship target uses it as it is, being
// relative to word/, while content_types and save() put the folder in front.
std::string footer_part(std::size_t section) {
    return "footer" + std::to_string(section + 1) + ".xml";
}

void append_section_properties(std::string& out, const Section& section, std::size_t index) {
    out += "<w:sectPr>";
    // content_types, document_relationships and save() make the same test. All four must agree, or
    // this reference would name a relationship or a part that does not exist.
    if (section.footer()) {
        out += "<w:footerReference w:type=\"default\" r:id=\"" + footer_rel_id(index) + "\"/>";
    }
    out += "<w:pgSz w:w=\"";
    append_length(out, section.page_width().twips);
    out += "\" w:h=\"";
    append_length(out, section.page_height().twips);
    out += "\"/><w:pgMar w:top=\"";
    append_length(out, section.margins.top.twips);
    out += "\" w:right=\"";
    append_length(out, section.margins.right.twips);
    out += "\" w:bottom=\"";
    append_length(out, section.margins.bottom.twips);
    out += "\" w:left=\"";
    append_length(out, section.margins.left.twips);
    // The header and footer distances of 720 twips are half an inch from the page edge.
    out += "\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/>"
           "<w:cols w:space=\"720\"/><w:docGrid w:linePitch=\"360\"/></w:sectPr>";
}

std::string document_part(const Document& document) {
    std::string out;
    // Saves regrowing the string for a typical note; it is no limit, and longer documents simply
    // grow past it.
    out.reserve(16384);
    out += XML_DECL;
    out += "<w:document xmlns:w=\"";
    out += W_NS;
    out += "\" xmlns:r=\"";
    out += R_NS;
    out += "\"><w:body>";
    // The document has exactly one section, so its properties close the body.
    const Section& section = document.sections().back();
    // Worked out at save time, so margins set after a table was added still count. Side margins of
    // 1.25 inches take 1800 twips each, 3600 together, off the page width.
    const int text_width = section.page_width().twips - section.margins.left.twips - section.margins.right.twips;
    for (const Block& block : document.body()) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            append_paragraph(out, *paragraph);
        } else {
            // A block that is not a paragraph has to be a table; std::get would throw for a third
            // kind, so a new kind of block needs a branch here.
            append_table(out, std::get<Table>(block), text_width);
        }
    }
    // The index must belong to the section taken above with back(), because it selects the id of
    // that section's footer.
    append_section_properties(out, section, document.sections().size() - 1);
    out += "</w:body></w:document>";
    return out;
}

// A footer is a part of its own, so it repeats the XML declaration and the namespaces; its
// paragraphs are written by the same code as those of the body.
std::string footer_xml(const Footer& footer) {
    std::string out;
    out += XML_DECL;
    out += "<w:ftr xmlns:w=\"";
    out += W_NS;
    out += "\" xmlns:r=\"";
    out += R_NS;
    out += "\">";
    for (const Paragraph& paragraph : footer.paragraphs()) {
        append_paragraph(out, paragraph);
    }
    out += "</w:ftr>";
    return out;
}

// ---- Fixed parts -----------------------------------------------------------

std::string content_types(const Document& document) {
    std::string out;
    out += XML_DECL;
    out += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/word/document.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
           "<Override PartName=\"/word/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
           "<Override PartName=\"/word/settings.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
           "<Override PartName=\"/docProps/core.xml\" "
           "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
           "<Override PartName=\"/docProps/app.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>";
    for (std::size_t i = 0; i < document.sections().size(); ++i) {
        if (document.sections()[i].footer()) {
            out += "<Override PartName=\"/word/" + footer_part(i) +
                   "\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>";
        }
    }
    out += "</Types>";
    return out;
}

// Targets here are relative to the root of the package, unlike those in document_relationships.
std::string package_relationships() {
    std::string out;
    out += XML_DECL;
    out += "<Relationships xmlns=\"";
    out += REL_NS;
    out += "\"><Relationship Id=\"rId1\" Type=\"";
    out += REL_TYPE;
    out += "officeDocument\" Target=\"word/document.xml\"/><Relationship Id=\"rId2\" Type=\"";
    out += CORE_PROPERTIES_TYPE;
    out += "\" Target=\"docProps/core.xml\"/><Relationship Id=\"rId3\" Type=\"";
    out += REL_TYPE;
    out += "extended-properties\" Target=\"docProps/app.xml\"/></Relationships>";
    return out;
}

// The title and nothing else: no author or last editor (the package names no
// person) and no dates, so the same document always gives the same bytes.
std::string core_properties(const Document& document) {
    std::string out;
    out += XML_DECL;
    out += "<cp:coreProperties "
           "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\">";
    if (!document.title.empty()) {
        out += "<dc:title>";
        // Tabs and line breaks in a title vanish, since append_escaped drops them and nothing here
        // writes them back.
        append_escaped(out, document.title);
        out += "</dc:title>";
    }
    out += "</cp:coreProperties>";
    return out;
}

std::string extended_properties() {
    std::string out;
    out += XML_DECL;
    out += "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
           "<Application>";
    out += APPLICATION;
    out += "</Application></Properties>";
    return out;
}

// Targets are relative to word/, the folder of the document part, hence "styles.xml" without a
// folder.
std::string document_relationships(const Document& document) {
    std::string out;
    out += XML_DECL;
    out += "<Relationships xmlns=\"";
    out += REL_NS;
    out += "\">";
    // `type` is only the tail that follows REL_TYPE. Nothing is escaped here, so the arguments
    // must be free of XML special characters; those used below are literals and numbered names.
    const auto relationship = [&](std::string_view id, std::string_view type, std::string_view target) {
        out += "<Relationship Id=\"";
        out += id;
        out += "\" Type=\"";
        out += REL_TYPE;
        out += type;
        out += "\" Target=\"";
        out += target;
        out += "\"/>";
    };
    // The document markup never mentions this id or the next one; readers find the styles and
    // settings by relationship type. Only the footer ids are referred to from the text.
    relationship("rIdStyles", "styles", "styles.xml");
    relationship("rIdSettings", "settings", "settings.xml");
    for (std::size_t i = 0; i < document.sections().size(); ++i) {
        if (document.sections()[i].footer()) {
            relationship(footer_rel_id(i), "footer", footer_part(i));
        }
    }
    out += "</Relationships>";
    return out;
}

// Base font Calibri 11 pt with no paragraph spacing of its own; "Table Grid" has
// single borders around and between all cells.
std::string styles_part() {
    // Font sizes are in half-points, so 22 is 11 pt. The spacing default of 0 after is why the
    // note sets its own distances. "TableGrid" must match the id in TABLE_STYLES, and it takes its
    // left and right cell margins of 108 twips from "TableNormal", on which it is based.
    std::string out;
    out += XML_DECL;
    out += "<w:styles xmlns:w=\"";
    out += W_NS;
    out += "\">"
           "<w:docDefaults><w:rPrDefault><w:rPr>"
           "<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:eastAsia=\"Calibri\" w:cs=\"Calibri\"/>"
           "<w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"en-US\" w:eastAsia=\"en-US\" w:bidi=\"ar-SA\"/>"
           "</w:rPr></w:rPrDefault>"
           "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
           "</w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
           "<w:qFormat/></w:style>"
           "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
           "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/>"
           "<w:unhideWhenUsed/></w:style>"
           "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
           "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr>"
           "<w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
           "<w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/>"
           "<w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>"
           "<w:style w:type=\"numbering\" w:default=\"1\" w:styleId=\"NoList\"><w:name w:val=\"No List\"/>"
           "<w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/></w:style>"
           "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/>"
           "<w:basedOn w:val=\"TableNormal\"/><w:uiPriority w:val=\"59\"/><w:tblPr><w:tblBorders>"
           "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>"
           "</w:tblBorders></w:tblPr></w:style>"
           "</w:styles>";
    return out;
}

// Compatibility mode 15 keeps current word processors out of their legacy layout.
std::string settings_part() {
    // The default tab stop of 720 twips puts a stop every half inch, which is where the tabs
    // written by append_run_content land.
    std::string out;
    out += XML_DECL;
    out += "<w:settings xmlns:w=\"";
    out += W_NS;
    out += "\"><w:defaultTabStop w:val=\"720\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
           "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
           "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>";
    return out;
}

}  // namespace

// ---- Model -----------------------------------------------------------------

Run& Paragraph::add_run(std::string text) {
    // Adds a run even when `text` is empty; the check for that is in paragraph_with_text.
    runs_.push_back(Run{std::move(text)});
    return runs_.back();
}

// An empty text gives a paragraph without any run, so formatting its runs afterwards has no
// effect. Footer::add_paragraph and Document::add_paragraph both build on this.
Paragraph paragraph_with_text(std::string text) {
    Paragraph paragraph;
    if (!text.empty()) {
        paragraph.add_run(std::move(text));
    }
    return paragraph;
}

Table::Table(std::size_t rows, std::size_t columns) : row_count_(rows), column_count_(columns) {
    // append_table divides by the column count, so a table without columns must not come into
    // being.
    if (rows == 0 || columns == 0) {
        throw DocxError("a table needs at least one row and one column");
    }
    // All cells lie in one sequence, row after row; cell() depends on this layout.
    cells_.resize(rows * columns);
}

void Table::set_style(std::string_view name) {
    for (const TableStyle& style : TABLE_STYLES) {
        if (style.name == name) {
            // Stores the id, not the name, because that is what append_table writes. An unknown
            // name throws and leaves the earlier style in place.
            style_id_ = style.id;
            return;
        }
    }
    throw DocxError("the style set has no table style of the given name");
}

Cell& Table::cell(std::size_t row, std::size_t column) {
    // std::as_const selects the const overload, which holds the range check; without it this
    // function would call itself forever. Casting the const away is valid because the table itself
    // is not const here.
    return const_cast<Cell&>(std::as_const(*this).cell(row, column));
}

const Cell& Table::cell(std::size_t row, std::size_t column) const {
    // The column needs its own check: with two columns, cell(0, 2) would otherwise quietly reach
    // the first cell of row 1.
    if (row >= row_count_ || column >= column_count_) {
        throw DocxError("table cell out of range");
    }
    // With two columns, cell(3, 1) is element 3 * 2 + 1 = 7.
    return cells_[row * column_count_ + column];
}

Paragraph& Footer::add_paragraph(std::string text) {
    paragraphs_.push_back(paragraph_with_text(std::move(text)));
    return paragraphs_.back();
}

Footer& Section::default_footer() {
    // The footer comes into being on the first request and later calls return the same one. Asking
    // for it is therefore enough to make save() write a footer part for the section.
    if (!footer_) {
        footer_.emplace();
    }
    return *footer_;
}

Paragraph& Document::add_paragraph(std::string text) {
    // emplace_back returns the new block, which surely holds a Paragraph, so std::get cannot throw
    // here.
    return std::get<Paragraph>(body_.emplace_back(paragraph_with_text(std::move(text))));
}

Table& Document::add_table(std::size_t rows, std::size_t columns) {
    // The Table is built before the body grows, so when its constructor throws for zero rows or
    // columns the document is unchanged.
    return std::get<Table>(body_.emplace_back(Table(rows, columns)));
}

// Builds every part as a string first and changes nothing in the document, so it can be called
// again, also after further additions. A DocxError from zip_package passes through to the caller.
std::string Document::save() const {
    std::vector<PackagePart> parts;
    // zip_package keeps the order of this list, so the content types become the first entry of the
    // archive.
    parts.push_back({"[Content_Types].xml", content_types(*this)});
    parts.push_back({"_rels/.rels", package_relationships()});
    parts.push_back({"docProps/core.xml", core_properties(*this)});
    parts.push_back({"docProps/app.xml", extended_properties()});
    parts.push_back({"word/document.xml", document_part(*this)});
    parts.push_back({"word/_rels/document.xml.rels", document_relationships(*this)});
    parts.push_back({"word/styles.xml", styles_part()});
    parts.push_back({"word/settings.xml", settings_part()});
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        // Sections without a footer are skipped but keep their number: if only the second of two
        // had one, its part would be "word/footer2.xml".
        if (sections_[i].footer()) {
            parts.push_back({"word/" + footer_part(i), footer_xml(*sections_[i].footer())});
        }
    }
    return zip_package(parts);
}

}  // namespace quillmere::docx
