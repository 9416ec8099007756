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

namespace quillmere {
namespace {

using testing::find_w;
using testing::is_w;
using testing::parse_xml;
using testing::unzip_parts;

std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// The text of a run as a reader shows it: w:t content, w:br as a line feed, w:tab
// as a tab. Every w:t must preserve its spaces.
std::string shown_text(xmlNode* run) {
    std::string text;
    for (xmlNode* child = run->children; child != nullptr; child = child->next) {
        if (is_w(child, "t")) {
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

    std::set<std::string> names;
    for (const auto& [name, data] : parts) {
        names.insert(name);
        EXPECT_TRUE(parse_xml(data)) << name << " is not well-formed";
    }
    for (const char* required : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                 "word/_rels/document.xml.rels", "word/styles.xml"}) {
        EXPECT_TRUE(names.count(required)) << required;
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
    const std::regex target_re("Id=\"" + match[1].str() + "\"[^>]*Target=\"([^\"]+)\"");
    ASSERT_TRUE(std::regex_search(rels, match, target_re));
    EXPECT_TRUE(names.count("word/" + match[1].str())) << match[1];
    ASSERT_TRUE(std::regex_search(document, match, std::regex("tblStyle w:val=\"([^\"]+)\"")));
    EXPECT_NE(parts.at("word/styles.xml").find("w:styleId=\"" + match[1].str() + "\"><w:name w:val=\"Table Grid\"/>"),
              std::string::npos);
}

TEST(DocxWriter, ModelOperations) {
    docx::Document doc;
    EXPECT_EQ(doc.sections().size(), 1u);
    EXPECT_FALSE(doc.sections()[0].footer());
    docx::Footer& footer = doc.sections()[0].default_footer();
    ASSERT_EQ(footer.paragraphs().size(), 1u);  // a new footer holds one empty paragraph
    EXPECT_TRUE(footer.paragraphs()[0].runs().empty());
    EXPECT_EQ(&doc.sections()[0].default_footer(), &footer);  // created once

    EXPECT_TRUE(doc.add_paragraph("").runs().empty());
    ASSERT_EQ(doc.add_paragraph("x").runs().size(), 1u);

    docx::Table& table = doc.add_table(3, 2);
    ASSERT_EQ(table.cell(2, 1).paragraphs().size(), 1u);
    EXPECT_TRUE(table.cell(2, 1).paragraphs()[0].runs().empty());
    EXPECT_THROW(table.cell(3, 0), docx::DocxError);
    EXPECT_THROW(table.cell(0, 2), docx::DocxError);
    EXPECT_THROW(doc.add_table(0, 2), docx::DocxError);
    try {
        table.set_style("Private <name> of a client");
        ADD_FAILURE() << "an unknown style name was accepted";
    } catch (const docx::DocxError& e) {
        EXPECT_EQ(std::string(e.what()).find("client"), std::string::npos) << "the message quotes its input";
    }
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
    const std::string saved_tz = old_tz ? old_tz : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::string first = build();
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

}  // namespace
}  // namespace quillmere
