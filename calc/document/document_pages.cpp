// Widths in columns and the page breaks of the filed document.
#include "calc/document/document_pages.h"

#include <algorithm>

namespace korvanel {

namespace {

// The length of the UTF-8 sequence that begins with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return 2;
}

std::size_t CharColumns(std::string_view ch) {
  if (ch.size() == 1) return 1;
  if (ch.size() == 3) {
    const auto b = [&](std::size_t i) {
      return static_cast<unsigned>(static_cast<unsigned char>(ch[i]));
    };
    // U+FF61–U+FF9F: the half-width kana and their marks (the ･ of kN･m).
    const unsigned code = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    if (code >= 0xFF61u && code <= 0xFF9Fu) return 1;
  }
  return 2;
}

// Calls `each` with every character of `text`.
template <typename Each>
void ForEachChar(std::string_view text, Each each) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n =
        std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    each(text.substr(i, n));
    i += n;
  }
}

bool IsRuled(std::string_view text) {
  // The box-drawing characters U+2500–U+257F: E2 94 xx and E2 95 xx.
  return text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xE2 &&
         (static_cast<unsigned char>(text[1]) == 0x94 ||
          static_cast<unsigned char>(text[1]) == 0x95);
}

bool IsBlank(std::string_view text) {
  bool blank = true;
  ForEachChar(text, [&](std::string_view ch) {
    if (ch != " " && ch != "\u3000") blank = false;
  });
  return blank;
}

bool IsClosing(std::string_view ch) {
  for (const char* mark : {"、", "。", "）", "」", "』", "】", "，", "．"}) {
    if (ch == mark) return true;
  }
  return false;
}

std::string Spaces(std::size_t n) { return std::string(n, ' '); }

// One block of rows that the pages do not split, and whether it stays with the next block.
struct Block {
  std::vector<DocumentRow> rows;
  bool keep = false;
  bool blank = false;
  bool chapter = false;
  std::size_t height = 0;
};

std::vector<DocumentRow> RowsOfLine(const DocumentLine& line) {
  std::vector<DocumentRow> rows;
  if (line.style == RowStyle::Figure) {
    rows.push_back({"", RowStyle::Figure, false});
    return rows;
  }
  const bool wraps =
      (line.style == RowStyle::Body || line.style == RowStyle::Heading) && !IsRuled(line.text);
  const std::vector<std::string> pieces =
      wraps ? WrapColumns(line.text, kRowColumns, kRowColumns - kContinuationIndent)
            : std::vector<std::string>{line.text};
  for (std::size_t i = 0; i < pieces.size(); ++i) rows.push_back({pieces[i], line.style, i > 0});
  return rows;
}

std::size_t HeightOf(const DocumentRow& row) {
  if (row.style == RowStyle::Figure) return kFigureRows;
  if (row.style == RowStyle::Title) return 2;
  return 1;
}

}  // namespace

std::size_t DisplayColumns(std::string_view text) {
  std::size_t columns = 0;
  ForEachChar(text, [&](std::string_view ch) { columns += CharColumns(ch); });
  return columns;
}

std::string PadColumns(std::string_view text, std::size_t columns) {
  std::string out;
  std::size_t used = 0;
  ForEachChar(text, [&](std::string_view ch) {
    const std::size_t w = CharColumns(ch);
    if (used + w > columns) {
      used = columns + 1;  // cut here: nothing after this
      return;
    }
    if (used <= columns) {
      out += ch;
      used += w;
    }
  });
  const std::size_t width = DisplayColumns(out);
  return out + Spaces(columns - std::min(columns, width));
}

std::string PadLeftColumns(std::string_view text, std::size_t columns) {
  const std::size_t width = DisplayColumns(text);
  if (width >= columns) return std::string(text);
  return Spaces(columns - width) + std::string(text);
}

std::string CentreColumns(std::string_view text, std::size_t columns) {
  const std::size_t width = DisplayColumns(text);
  if (width >= columns) return std::string(text);
  const std::size_t left = (columns - width) / 2;
  return Spaces(left) + std::string(text) + Spaces(columns - width - left);
}

std::vector<std::string> CutColumns(std::string_view text, std::size_t columns) {
  std::vector<std::string> chars;
  ForEachChar(text, [&](std::string_view ch) { chars.emplace_back(ch); });
  std::vector<std::string> pieces(1);
  std::size_t used = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const std::size_t w = CharColumns(chars[i]);
    if (used + w > columns && !pieces.back().empty()) {
      // A closing mark never begins a row: the character before it goes down with it.
      std::string carried;
      if (IsClosing(chars[i]) && i > 0 && pieces.back().size() > chars[i - 1].size()) {
        carried = chars[i - 1];
        pieces.back().resize(pieces.back().size() - carried.size());
      }
      pieces.push_back(carried);
      used = DisplayColumns(carried);
    }
    pieces.back() += chars[i];
    used += w;
  }
  return pieces;
}

std::vector<std::string> WrapColumns(std::string_view text, std::size_t first,
                                     std::size_t continued) {
  std::vector<std::string> chars;
  ForEachChar(text, [&](std::string_view ch) { chars.emplace_back(ch); });
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (begin < chars.size()) {
    const std::size_t columns = pieces.empty() ? first : continued;
    std::size_t end = begin, used = 0;
    while (end < chars.size() && used + CharColumns(chars[end]) <= columns) {
      used += CharColumns(chars[end]);
      ++end;
    }
    if (end < chars.size()) {
      // Back to the last space or mark after which a row may end, within the row's last quarter,
      // so that no number or unit is cut.
      std::size_t back = end, width = used;
      while (back > begin && width > columns * 3 / 4) {
        const std::string& last = chars[back - 1];
        if (last == "\u3000" || last == "、" || last == "。" || last == "）" || last == "＝") break;
        width -= CharColumns(last);
        --back;
      }
      if (back > begin && width > columns * 3 / 4) end = back;
    }
    if (end == begin) end = begin + 1;
    std::string piece;
    for (std::size_t i = begin; i < end; ++i) piece += chars[i];
    pieces.push_back(std::move(piece));
    begin = end;
  }
  if (pieces.empty()) pieces.emplace_back();
  return pieces;
}

std::vector<DocumentPage> Paginate(const std::vector<DocumentLine>& lines) {
  std::vector<Block> blocks;
  bool inTable = false;
  for (const DocumentLine& line : lines) {
    const bool ruled = line.style == RowStyle::Body && IsRuled(line.text);
    if (ruled && inTable && blocks.back().height < kPageRows) {
      blocks.back().rows.push_back({line.text, line.style, false});
      ++blocks.back().height;
      continue;
    }
    inTable = ruled;
    Block block;
    block.rows = RowsOfLine(line);
    for (const DocumentRow& row : block.rows) block.height += HeightOf(row);
    block.blank = line.style == RowStyle::Body && IsBlank(line.text);
    block.chapter = line.style == RowStyle::Chapter;
    block.keep = line.keep || line.style == RowStyle::Chapter || line.style == RowStyle::Heading ||
                 line.style == RowStyle::Title;
    blocks.push_back(std::move(block));
  }
  // What introduces the lines after it stays with them as well: a case's heading 【…】, a line
  // ending in "：", and a short label without a value ("　接地圧と支持力（告示第1113号）").
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    const std::string& text = blocks[i].rows.back().text;
    const bool label = blocks[i].rows.size() == 1 && !blocks[i].blank &&
                       text.find("＝") == std::string::npos && DisplayColumns(text) <= 48 &&
                       !IsRuled(text);
    if (text.starts_with("【") || text.ends_with("：") || text.ends_with("＝") ||
        text.ends_with("、") || label) {
      blocks[i].keep = true;
    }
  }

  std::vector<DocumentPage> pages;
  std::size_t first = 0;
  while (first < blocks.size()) {
    if (blocks[first].blank) {
      ++first;
      continue;
    }
    std::size_t end = first;
    std::size_t height = 0;
    while (end < blocks.size() && (end == first || !blocks[end].chapter) &&
           (end == first || height + blocks[end].height <= kPageRows)) {
      height += blocks[end].height;
      ++end;
    }
    if (end < blocks.size() && !blocks[end].chapter) {
      // Never end a page on what introduces the next block, unless the page is nothing else.
      std::size_t cut = end;
      while (cut > first + 1 && (blocks[cut - 1].keep || blocks[cut - 1].blank)) --cut;
      if (cut > first + 1) end = cut;
    }
    DocumentPage& page = pages.emplace_back();
    for (std::size_t b = first; b < end; ++b) {
      page.insert(page.end(), blocks[b].rows.begin(), blocks[b].rows.end());
    }
    while (!page.empty() && page.back().style == RowStyle::Body && IsBlank(page.back().text)) {
      page.pop_back();
    }
    first = end;
  }
  return pages;
}

std::string PageFooter(std::size_t page, std::size_t pages) {
  return CentreColumns("－ " + std::to_string(page) + " / " + std::to_string(pages) + " －",
                       kRowColumns);
}

}  // namespace korvanel
