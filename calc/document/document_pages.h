// The filed document's lines and pages: what each line is, its width on the page, and the page
// breaks that the text, the PDF and the print all take.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvanel {

/// The rows of a page's body and the half-width columns of a row; the rows a wide line goes on in
/// stand indented by kContinuationIndent columns.
inline constexpr std::size_t kPageRows = 60;
inline constexpr std::size_t kRowColumns = 104;
inline constexpr std::size_t kContinuationIndent = 4;
/// The rows the figure of the wall takes on the first page.
inline constexpr std::size_t kFigureRows = 26;

/// How a line is set.
enum class RowStyle {
  Body,     ///< the fixed-pitch text of the document
  Title,    ///< the document's title, large and centred; two rows
  Chapter,  ///< a chapter's heading: begins a page
  Heading,  ///< a heading within a chapter: stays with what follows it
  Figure,   ///< the place of the wall's figure, kFigureRows rows; no text
};

/// One line of the document; a line wider than a row continues on the rows after it.
struct DocumentLine {
  std::string text;
  RowStyle style = RowStyle::Body;
  bool keep = false;  ///< stays on the page of the line after it (a check from formula to verdict)
};

/// One page: its rows (a wide line already cut into rows; `continued` marks each row after the
/// first of its line).
struct DocumentRow {
  std::string text;
  RowStyle style = RowStyle::Body;
  bool continued = false;
};
using DocumentPage = std::vector<DocumentRow>;

/// The width of a text in half-width columns, as the fixed-pitch font sets it: one for ASCII and
/// half-width kana, two for every other character.
std::size_t DisplayColumns(std::string_view text);

/// `text` padded with spaces to `columns` (left-aligned), or cut where it is wider.
std::string PadColumns(std::string_view text, std::size_t columns);
/// `text` with spaces before it to `columns` (right-aligned).
std::string PadLeftColumns(std::string_view text, std::size_t columns);
/// `text` centred in `columns`.
std::string CentreColumns(std::string_view text, std::size_t columns);

/// `text` cut into pieces of at most `columns`, never inside a character.
std::vector<std::string> CutColumns(std::string_view text, std::size_t columns);

/// `text` in rows of at most `columns` (the rows after the first `continued` columns), each
/// ending after a space, 、, 。, ） or ＝ where one stands in the row's last quarter.
std::vector<std::string> WrapColumns(std::string_view text, std::size_t columns,
                                     std::size_t continued);

/// The lines set on pages: a chapter begins a page; a ruled table stays on one page where it
/// fits; a heading never ends a page; an empty line never begins one.
std::vector<DocumentPage> Paginate(const std::vector<DocumentLine>& lines);

/// The footer of page `page` (from 1) of `pages`, as the text of the document prints it.
std::string PageFooter(std::size_t page, std::size_t pages);

}  // namespace korvanel
