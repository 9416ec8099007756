// A small writer of WordprocessingML (DOCX) packages, built in memory.
//
// It offers only what the progress-note export uses: a blank document with one
// section (US Letter, one-inch margins, Calibri 11 pt) and a style set that holds
// the table style "Table Grid"; the document's title; section margins; a default
// footer per section; paragraphs with centring, space before and after, and
// keeping with the next paragraph; runs with bold, single underline, size and
// colour; tables with a style set by name, optionally kept whole on one page; and
// saving the whole package into a byte string.
//
// The package's document properties hold the title and name Quillmere as the
// application; they name no person and carry no time. No table row ever breaks
// across a page.
//
// Text placed in a run keeps every character that XML 1.0 can carry: line feeds,
// carriage returns and CRLF pairs become one line break each, tabs become tabs,
// and spaces at either end survive. Characters that XML 1.0 cannot carry (control
// characters other than tab and line breaks, U+FFFE, U+FFFF) and bytes that are
// not valid UTF-8 are dropped, so any text gives a readable document. Saving is
// deterministic: the same document always gives the same bytes.
//
// Messages of DocxError never quote document text, since that text is clinical
// data and a message may reach the log.
//
// Threading: a Document is a plain value owned by one thread; saves may run on
// any number of threads at once (the package's pool of compressors has its own
// lock). References returned by an add_* call stay valid until the next add_*
// call on the same paragraph, footer or cell; body blocks never move.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillmere::docx {

struct DocxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A length in twentieths of a point, the unit of margins and spacing in the package.
struct Length {
    int twips = 0;
    friend bool operator==(Length, Length) = default;
};
constexpr Length points(double value) { return Length{static_cast<int>(value * 20 + 0.5)}; }
constexpr Length inches(double value) { return Length{static_cast<int>(value * 1440 + 0.5)}; }

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

enum class Alignment { Default, Center };
enum class Underline { None, Single };

struct Run {
    std::string text;  // UTF-8
    bool bold = false;
    Underline underline = Underline::None;
    std::optional<Length> size{};  // font size; written in half-points
    std::optional<Rgb> color{};
};

class Paragraph {
public:
    Alignment alignment = Alignment::Default;
    std::optional<Length> space_before;
    std::optional<Length> space_after;
    // Kept on the same page as the paragraph (or table row) that follows.
    bool keep_with_next = false;

    Run& add_run(std::string text);
    std::span<Run> runs() { return runs_; }
    std::span<const Run> runs() const { return runs_; }

private:
    std::vector<Run> runs_;
};

// A paragraph holding one run of `text`, or no run when `text` is empty.
Paragraph paragraph_with_text(std::string text);

class Cell {
public:
    Cell() : paragraphs_(1) {}
    Paragraph& first_paragraph() { return paragraphs_.front(); }
    std::span<const Paragraph> paragraphs() const { return paragraphs_; }

private:
    std::vector<Paragraph> paragraphs_;
};

class Table {
public:
    // Throws DocxError when either count is zero.
    Table(std::size_t rows, std::size_t columns);

    // Throws DocxError when the style set has no table style of that name.
    void set_style(std::string_view name);
    const std::string& style_id() const { return style_id_; }

    // The whole table on one page (every row but the last kept with the next),
    // for short tables that belong together.
    bool keep_together = false;

    std::size_t row_count() const { return row_count_; }
    std::size_t column_count() const { return column_count_; }
    // Throws DocxError when the row or column is out of range.
    Cell& cell(std::size_t row, std::size_t column);
    const Cell& cell(std::size_t row, std::size_t column) const;

private:
    std::size_t row_count_;
    std::size_t column_count_;
    std::vector<Cell> cells_;  // row by row
    std::string style_id_;     // empty: the document's default table style
};

class Footer {
public:
    Footer() : paragraphs_(1) {}  // a new footer holds one empty paragraph
    Paragraph& add_paragraph(std::string text = {});
    std::span<Paragraph> paragraphs() { return paragraphs_; }
    std::span<const Paragraph> paragraphs() const { return paragraphs_; }

private:
    std::vector<Paragraph> paragraphs_;
};

struct Margins {
    Length top = inches(1);
    Length bottom = inches(1);
    Length left = inches(1);
    Length right = inches(1);
};

class Section {
public:
    Margins margins;

    // The footer shown on every page of the section; created on first use.
    Footer& default_footer();
    const std::optional<Footer>& footer() const { return footer_; }

    Length page_width() const { return inches(8.5); }
    Length page_height() const { return inches(11); }

private:
    std::optional<Footer> footer_;
};

using Block = std::variant<Paragraph, Table>;

class Document {
public:
    Document() : sections_(1) {}

    // The title in the package's document properties, on one line (tabs and line
    // breaks are dropped); none when empty.
    std::string title;

    std::span<Section> sections() { return sections_; }
    std::span<const Section> sections() const { return sections_; }

    // Appends a paragraph to the body: one run holding `text`, or no run when it is empty.
    Paragraph& add_paragraph(std::string text = {});
    // Appends a table whose cells each hold one empty paragraph.
    Table& add_table(std::size_t rows, std::size_t columns);

    const std::deque<Block>& body() const { return body_; }

    // The whole package as bytes. Throws DocxError when the archive cannot be built.
    std::string save() const;

private:
    std::vector<Section> sections_;
    std::deque<Block> body_;
};

}  // namespace quillmere::docx
