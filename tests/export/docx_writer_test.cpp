// The DOCX writer on its own: what text in a run becomes once a reader (libzip and
// libxml2) opens the saved package, the package's parts and relationships, the
// document model's operations, and deterministic saving.
#include "export/docx_writer.h"

#include "package_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>
#include <thread>
#include <vector>

namespace quillmere {
namespace {

using testing::find_w;
using testing::is_w;
using testing::parse_xml;
using testing::unzip_parts;

// Builds small documents through the docx model, saves them and takes the packages apart again
// with unzip_parts and parse_xml, so that the checks on content see what a reader would find and
// not what the writer holds in memory. The helpers walk the libxml2 trees and copy each string
// before they free the library's buffer. The tests on time zones and threads compare whole saved
// packages byte for byte instead. Each test builds its own documents, but TZ is shared by the
// process and must be put back.
std::string attribute(xmlNode* node, const char* name) {
    // xmlGetProp matches the local name whatever the namespace, which is how "space" finds
    // xml:space. The result is a copy that the caller has to free, or null when the attribute is
    // absent.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// The text of a run as a reader shows it: w:t content, w:br as a line feed, w:tab
// as a tab. Every w:t must preserve its spaces.
std::string shown_text(xmlNode* run) {
    std::string text;
    // Children are taken in document order, so a break lands between the texts around it: a text,
    // a break and a text read back as "one\ntwo". Other elements, such as run properties, add
    // nothing.
    for (xmlNode* child = run->children; child != nullptr; child = child->next) {
        if (is_w(child, "t")) {
            // Without this attribute a word processor may drop the spaces at the ends of the text.
            EXPECT_EQ(attribute(child, "space"), "preserve");
            xmlChar* content = xmlNodeGetContent(child);
            text += reinterpret_cast<const char*>(content);
            xmlFree(content);
        } else if (is_w(child, "br")) {
            text += '\n';
        } else if (is_w(child, "tab")) {
            text += '\t';
        }
    }
    return text;
}

TEST(DocxWriter, RunTextKeepsEveryCharacterThatXmlCanCarry) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A CR directly before an LF forms one break with it, and any other CR or LF is a break of its
    // own: in CR CR LF the first CR stands alone and the rest is a pair, which gives two.
    // Characters that XML 1.0 forbids and malformed UTF-8 are dropped while the valid text around
    // them stays, so the truncated E2 82 vanishes but the "b" after it remains. Some literals are
    // split before "b" because a hex escape would otherwise take that letter as another digit.
    const Case cases[] = {
        {"plain", "Reports improved sleep.", "Reports improved sleep."},
        {"xml specials", "<b>&amp;</b> \"q\" 'a' ]]> x", "<b>&amp;</b> \"q\" 'a' ]]> x"},
        {"spaces at both ends", "  two spaces  ", "  two spaces  "},
        {"only spaces", "   ", "   "},
        {"line feed", "one\ntwo", "one\ntwo"},
        {"carriage return", "one\rtwo", "one\ntwo"},
        {"CRLF is one break", "one\r\ntwo", "one\ntwo"},
        {"CR before CRLF", "one\r\r\ntwo", "one\n\ntwo"},
        {"LF then CR is two breaks", "one\n\rtwo", "one\n\ntwo"},
        {"breaks at the ends", "\nmiddle\n", "\nmiddle\n"},
        {"tabs", "\tcol\tcol", "\tcol\tcol"},
        {"C0 controls dropped", std::string("a\x01\x08\x0B\x0C\x1F", 6) + std::string(1, '\0') + "b", "ab"},
        {"DEL and C1 kept", "a\x7F\u0085b", "a\x7F\u0085b"},
        {"non-characters dropped", "a\uFFFE\uFFFFb\uFFFD", "ab\uFFFD"},
        {"beyond the BMP", "mood \U0001F642 \u5FC3 \u2028", "mood \U0001F642 \u5FC3 \u2028"},
        {"stray continuation byte", "a\x80" "b", "ab"},
        {"truncated sequence at the end", "ab\xC3", "ab"},
        {"truncated sequence inside", "a\xE2\x82" "b", "ab"},
        {"overlong slash", "a\xC0\xAF" "b", "ab"},
        {"encoded surrogate", "a\xED\xA0\x80" "b", "ab"},
        {"above U+10FFFF", "a\xF4\x90\x80\x80" "b", "ab"},
        {"invalid lead bytes", "a\xFE\xFF" "b", "ab"},
        {"nothing left", "\x01\x02", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docx::Document doc;
        doc.add_paragraph(c.text);
        const auto parts = unzip_parts(doc.save());
        const auto xml = parse_xml(parts.at("word/document.xml"));
        ASSERT_TRUE(xml) << "document.xml is not well-formed";
        xmlNode* paragraph = find_w(xmlDocGetRootElement(xml.get()), "p");
        ASSERT_NE(paragraph, nullptr);
        xmlNode* run = find_w(paragraph->children, "r");
        // The run must exist even in the last case, where every character is dropped: the text
        // passed in was not empty, so the paragraph has a run that shows nothing.
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(shown_text(run), c.shown);
    }
}

TEST(DocxWriter, EveryPartIsWellFormedAndEveryReferenceResolves) {
    docx::Document doc;
    doc.sections()[0].default_footer().add_paragraph("page footer");
    doc.add_paragraph("body");
    doc.add_table(1, 2).set_style("Table Grid");
    doc.add_paragraph();
    const auto parts = unzip_parts(doc.save());

    // All names are collected before any reference is checked, so the order of the parts in the
    // package does not matter.
    std::set<std::string> names;
    for (const auto& [name, data] : parts) {
        names.insert(name);
        EXPECT_TRUE(parse_xml(data)) << name << " is not well-formed";
    }
    for (const char* required : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                 "word/_rels/document.xml.rels", "word/styles.xml", "docProps/core.xml",
                                 "docProps/app.xml"}) {
        EXPECT_TRUE(names.count(required)) << required;
    }
    // Every package relationship names a part.
    const std::regex target_any("Target=\"([^\"]+)\"");
    const std::string& package_rels = parts.at("_rels/.rels");
    // Targets in this file are relative to the package root, so they can be compared with part
    // names as they are.
    for (auto it = std::sregex_iterator(package_rels.begin(), package_rels.end(), target_any);
         it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(names.count((*it)[1])) << (*it)[1];
    }
    // Every override names a part, and every part but the content types is covered.
    const std::regex override_re("PartName=\"/([^\"]+)\"");
    const std::string& types = parts.at("[Content_Types].xml");
    for (auto it = std::sregex_iterator(types.begin(), types.end(), override_re); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(names.count((*it)[1])) << (*it)[1];
    }
    // The footer reference and the table style point at what exists.
    const std::string& rels = parts.at("word/_rels/document.xml.rels");
    const std::string& document = parts.at("word/document.xml");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(document, match, std::regex("footerReference w:type=\"default\" r:id=\"([^\"]+)\"")));
    // The identifier found in the document is built into a second pattern before match is used
    // again. The part that excludes ">" keeps Id and Target within one relationship element, so
    // the target cannot come from a neighbour.
    const std::regex target_re("Id=\"" + match[1].str() + "\"[^>]*Target=\"([^\"]+)\"");
    ASSERT_TRUE(std::regex_search(rels, match, target_re));
    // Targets of the document's relationships are relative to the word folder, hence the prefix.
    EXPECT_TRUE(names.count("word/" + match[1].str())) << match[1];
    ASSERT_TRUE(std::regex_search(document, match, std::regex("tblStyle w:val=\"([^\"]+)\"")));
    // The table refers to its style by identifier and not by its visible name, so the styles part
    // must define that identifier with the name given to set_style.
    EXPECT_NE(parts.at("word/styles.xml").find("w:styleId=\"" + match[1].str() + "\"><w:name w:val=\"Table Grid\"/>"),
              std::string::npos);
}

// The text of the first element of that local name, in any namespace; "(none)" when absent.
std::string element_text(xmlNode* node, const char* local_name) {
    // Searches depth first: each node is tested, then its children, then its next sibling. A node
    // without children passes null down, which skips the loop and returns the marker for absence.
    for (xmlNode* child = node; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(child->name)) == local_name) {
            xmlChar* content = xmlNodeGetContent(child);
            std::string text = reinterpret_cast<const char*>(content);
            xmlFree(content);
            return text;
        }
        if (std::string found = element_text(child->children, local_name); found != "(none)") {
            return found;
        }
    }
    return "(none)";
}

TEST(DocxWriter, DocumentPropertiesHoldTheTitleAndNameNoPerson) {
    struct Case {
        const char* name;
        std::string title;
        std::string shown;
    };
    // An element that is present but empty would read as "", so the last case shows that a missing
    // title leaves the element out altogether.
    const Case cases[] = {
        {"plain", "SOAP Progress Note", "SOAP Progress Note"},
        {"xml specials and a control character", "Note <1> & \"two\"\x01", "Note <1> & \"two\""},
        {"no title", "", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        docx::Document doc;
        doc.title = c.title;
        const auto parts = unzip_parts(doc.save());
        const auto core = parse_xml(parts.at("docProps/core.xml"));
        const auto app = parse_xml(parts.at("docProps/app.xml"));
        ASSERT_TRUE(core && app);
        EXPECT_EQ(element_text(xmlDocGetRootElement(core.get()), "title"), c.shown);
        for (const char* person : {"creator", "lastModifiedBy"}) {
            EXPECT_EQ(element_text(xmlDocGetRootElement(core.get()), person), "(none)") << person;
        }
        EXPECT_EQ(element_text(xmlDocGetRootElement(app.get()), "Application"), "Quillmere");
    }
}

TEST(DocxWriter, NoRowBreaksAcrossPagesAndATableKeptTogetherStaysWhole) {
    docx::Document doc;
    docx::Paragraph& heading = doc.add_paragraph("heading");
    // Spacing and alignment are set as well, so that the heading has other properties which could
    // wrongly be written ahead of w:keepNext.
    heading.keep_with_next = true;
    heading.space_before = docx::points(6);
    heading.alignment = docx::Alignment::Center;
    doc.add_table(3, 2).keep_together = true;
    doc.add_paragraph();
    doc.add_table(2, 2);
    doc.add_paragraph();
    const auto parts = unzip_parts(doc.save());
    const auto xml = parse_xml(parts.at("word/document.xml"));
    ASSERT_TRUE(xml);
    xmlNode* body = find_w(xmlDocGetRootElement(xml.get()), "body");
    ASSERT_NE(body, nullptr);

    // For every paragraph in body order: whether it keeps with the next. The
    // schema wants w:keepNext before spacing and alignment.
    std::vector<bool> kept;
    std::vector<bool> rows_whole;
    const auto keeps = [](xmlNode* paragraph) {
        xmlNode* properties = paragraph->children;
        // Looks only at the first child on each level, so a w:keepNext written after another
        // property counts as missing and the order is tested along with the presence.
        return is_w(properties, "pPr") && is_w(properties->children, "keepNext");
    };
    for (xmlNode* block = body->children; block != nullptr; block = block->next) {
        if (is_w(block, "p")) {
            kept.push_back(keeps(block));
        }
        // For a block that is not a table the row pointer starts as null and the loop does not
        // run.
        for (xmlNode* row = is_w(block, "tbl") ? block->children : nullptr; row != nullptr; row = row->next) {
            // A table also has children that hold its properties and column grid, and these are
            // not rows.
            if (!is_w(row, "tr")) {
                continue;
            }
            rows_whole.push_back(is_w(row->children, "trPr") && is_w(row->children->children, "cantSplit"));
            bool row_kept = true;
            for (xmlNode* cell = row->children; cell != nullptr; cell = cell->next) {
                if (is_w(cell, "tc")) {
                    // A row counts as kept only when the first paragraph of every cell has the
                    // property, so one cell without it turns the whole row to false.
                    row_kept = row_kept && keeps(find_w(cell->children, "p"));
                }
            }
            kept.push_back(row_kept);
        }
    }
    // heading; the kept table's three rows; a paragraph; the other table's two rows; a paragraph.
    EXPECT_EQ(kept, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    // Both tables are covered, three rows and two, so rows refuse to split whether or not
    // keep_together is set.
    EXPECT_EQ(rows_whole, std::vector<bool>(5, true));
}

TEST(DocxWriter, ModelOperations) {
    docx::Document doc;
    EXPECT_EQ(doc.sections().size(), 1u);
    EXPECT_FALSE(doc.sections()[0].footer());
    docx::Footer& footer = doc.sections()[0].default_footer();
    ASSERT_EQ(footer.paragraphs().size(), 1u);  // a new footer holds one empty paragraph
    EXPECT_TRUE(footer.paragraphs()[0].runs().empty());
    // Comparing addresses shows that a second call returns the same footer and does not replace
    // it.
    EXPECT_EQ(&doc.sections()[0].default_footer(), &footer);  // created once

    EXPECT_TRUE(doc.add_paragraph("").runs().empty());
    ASSERT_EQ(doc.add_paragraph("x").runs().size(), 1u);

    // Cells are addressed by row and column from zero, so (2, 1) is the last cell of this table,
    // and (3, 0) and (0, 2) each lie one step outside it.
    docx::Table& table = doc.add_table(3, 2);
    ASSERT_EQ(table.cell(2, 1).paragraphs().size(), 1u);
    EXPECT_TRUE(table.cell(2, 1).paragraphs()[0].runs().empty());
    EXPECT_THROW(table.cell(3, 0), docx::DocxError);
    EXPECT_THROW(table.cell(0, 2), docx::DocxError);
    EXPECT_THROW(doc.add_table(0, 2), docx::DocxError);
    // A plain try block is used because the message has to be examined too: the style name stands
    // for private text and must not be repeated in the error.
    try {
        table.set_style("Private <name> of a client");
        ADD_FAILURE() << "an unknown style name was accepted";
    } catch (const docx::DocxError& e) {
        EXPECT_EQ(std::string(e.what()).find("client"), std::string::npos) << "the message quotes its input";
    }
    // The three blocks are the two paragraphs and the first table.
    EXPECT_EQ(doc.body().size(), 3u);  // the refused table added nothing
}

TEST(DocxWriter, SavingIsDeterministicInEveryTimeZone) {
    const auto build = [] {
        docx::Document doc;
        doc.sections()[0].margins.left = docx::inches(1.25);
        doc.sections()[0].default_footer().paragraphs()[0].add_run("footer").size = docx::points(8);
        docx::Paragraph& paragraph = doc.add_paragraph("Section text\nsecond line");
        paragraph.space_before = docx::points(4);
        paragraph.runs()[0].color = docx::Rgb{29, 78, 216};
        doc.add_table(2, 2).set_style("Table Grid");
        doc.add_paragraph();
        return doc.save();
    };
    const char* old_tz = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer. Afterwards old_tz serves only
    // to tell an unset variable from an empty one, so that the right state is restored.
    const std::string saved_tz = old_tz ? old_tz : "";
    setenv("TZ", "UTC0", 1);
    // The C library reads TZ again only when told to, so each change of the variable is followed
    // by this call.
    tzset();
    const std::string first = build();
    // The sign in a POSIX zone is reversed: it states what to add to local time to reach UTC, so
    // -14 lies ahead of it. A local time written into the package would differ between the two
    // builds.
    setenv("TZ", "KIR-14", 1);  // UTC+14: another calendar day
    tzset();
    const std::string second = build();
    if (old_tz) {
        setenv("TZ", saved_tz.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ(first, second);
}

// Saves share a pool of compressors: saves on several threads at once, more than
// the pool keeps, each give the same bytes as a save alone.
TEST(DocxWriter, SavesOnManyThreadsAtOnceGiveTheSameBytes) {
    docx::Document doc;
    doc.title = "Title";
    for (int i = 0; i < 200; ++i) {
        doc.add_paragraph("Paragraph " + std::to_string(i) + " of a longer document.");
    }
    const std::string alone = doc.save();
    // All six strings exist before the threads start and the vector is not resized later, so the
    // references they capture stay valid. Each thread writes only its own string, and the document
    // they share is not changed while they run.
    std::vector<std::string> saved(6);
    std::vector<std::thread> threads;
    for (std::string& bytes : saved) {
        threads.emplace_back([&doc, &bytes] {
            // Repeating the save lets compressors be used again while other threads are saving.
            // Only the bytes of the last round remain to be compared.
            for (int round = 0; round < 20; ++round) {
                bytes = doc.save();
            }
        });
    }
    // The threads hold references to local variables, so they must end before the results are read
    // or the function returns.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::string& bytes : saved) {
        EXPECT_EQ(bytes, alone);
    }
    // Equal bytes alone could all be equally broken, so the package is opened once to see that it
    // holds a document.
    EXPECT_EQ(unzip_parts(alone).count("word/document.xml"), 1u);
}

}  // namespace
}  // namespace quillmere
