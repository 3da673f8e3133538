// The document's pages: layout in millimetres on A4, the summary page, the report's pages.
#include "print/document.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <utility>

#include "calc/document/design_document.h"
#include "calc/run/report_writer.h"
#include "calc/run/verdict_display.h"
#include "drawing/build_figure.h"
#include "io/report_file.h"
#include "print/figure_painter.h"
#include "print/fonts.h"
#include "print/pdf_unicode.h"

namespace korvanel {

namespace {

// The title of the document, on its first page and in every page's header.
constexpr const char* kDocumentTitle = "擁壁の構造計算書";

// The sheet and its margins, mm.
constexpr qreal kPageWidth = 210.0;
constexpr qreal kLeft = 20.0;
constexpr qreal kRight = 15.0;
// 210 - 20 - 15 = 175 mm.
constexpr qreal kTextWidth = kPageWidth - kLeft - kRight;
constexpr qreal kHeaderBaseline = 16.0;
constexpr qreal kHeaderRule = 18.0;
constexpr qreal kBodyTop = 24.0;
constexpr qreal kBodyBottom = 278.0;
constexpr qreal kFooterRule = 282.0;
constexpr qreal kFooterBaseline = 288.0;

// The report's lines: this size unless the widest diagram line needs a smaller one.
constexpr qreal kReportPoints = 9.0;
constexpr qreal kReportLeading = 1.15;  // the pitch of prose lines in font heights

// The summary's tables.
constexpr qreal kTablePoints = 9.5;
constexpr qreal kRowHeight = 6.4;
// The widths add up to kTextWidth, 68 + 40 + 47 + 20 = 175, so the verdict tables end flush with
// the header and footer rules. A change to one column has to be made up in another.
constexpr qreal kColumns[] = {68.0, 40.0, 47.0, 20.0};

constexpr qreal kHeadlineHeight = 10.0;

// The title block: the fields' captions, and the stamp boxes beside the fields.
constexpr qreal kCaptionWidth = 24.0;
constexpr qreal kStampWidth = 24.0;
constexpr const char* kStamps[] = {"照査", "承認"};

constexpr const char* kFilesCaption = "使用したファイル";
constexpr const char* kDigestCaption = "SHA-256";
constexpr qreal kWarningHeight = 5.0;

const QColor kNgColour(0xC0, 0x00, 0x00);
const QColor kWarningColour(0x9A, 0x5B, 0x00);
const QColor kRuleColour(0x80, 0x80, 0x80);
const QColor kHeadColour(0xEC, 0xEC, 0xEC);

// The page the document is laid out on: A4 upright, its margins drawn by the document itself.
QPageLayout A4Page() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0.0, 0.0, 0.0, 0.0));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A box-drawing character: a piece of a diagram's or a table's rules.
bool IsRule(QChar c) { return c.unicode() >= 0x2500 && c.unicode() <= 0x257F; }

bool HasRules(const QString& line) { return std::any_of(line.begin(), line.end(), IsRule); }

// Box-drawing characters or a run of blanks mean a line whose columns matter.
bool MayWrap(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char16_t c = line[i].unicode();
    if (IsRule(line[i]) || c == u'▼') return false;
    if (i > 0 && (c == u' ' || c == u'\u3000') &&
        (line[i - 1] == u' ' || line[i - 1] == u'\u3000')) {
      return false;
    }
  }
  return true;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

bool IsEmptyLine(const QString& line) {
  return std::all_of(line.begin(), line.end(), [](QChar c) { return IsBlank(c); });
}

// A heading: a section's number (１．), a part's letter (ａ）) or a mark (●), not a sentence.
bool IsHeading(const QString& line) {
  if (line.isEmpty() || line.endsWith(u'。')) return false;
  if (line[0] == u'●') return true;
  qsizetype i = 0;
  while (i < line.size() && line[i] >= u'０' && line[i] <= u'９') ++i;
  if (i > 0 && i < line.size() && line[i] == u'．') return true;
  return line.size() > 1 && line[0] >= u'ａ' && line[0] <= u'ｚ' && line[1] == u'）';
}

// A label over what follows (安全率, 設計モーメント): a few words, no value, no sentence.
bool IsLabel(const QString& line) {
  constexpr qsizetype kLongestLabel = 12;
  if (line.isEmpty() || line.size() > kLongestLabel || line.endsWith(u'。') || IsBlank(line[0])) {
    return false;
  }
  return std::none_of(line.begin(), line.end(),
                      [](QChar c) { return c.isDigit() || c == u'＝' || c == u'=' || IsBlank(c); });
}

// A line of a ruled table: it begins with one of its frame's characters.
bool IsTableLine(const QString& line) { return !line.isEmpty() && IsRule(line[0]); }

// The words of a line between its blanks, or the cells of a table row between its rules.
QStringList Words(const QString& line) {
  QString plain = line;
  for (QChar& c : plain) {
    if (IsBlank(c) || c == u'│') c = u' ';
  }
  return plain.split(u' ', Qt::SkipEmptyParts);
}

// A loose line that repeats the head of the table right after it: the table's own head
// row says it, so the document prints it once.
bool RepeatsNextHead(const std::vector<QString>& lines, std::size_t i) {
  return i + 2 < lines.size() && MayWrap(lines[i]) && !IsEmptyLine(lines[i]) &&
         lines[i + 1].startsWith(u'┌') && lines[i + 2].startsWith(u'│') &&
         Words(lines[i]) == Words(lines[i + 2]);
}

// The deepest indent of a formula's step under its line, in half-width columns.
constexpr int kStepIndent = 8;

// How far a line is indented, in half-width columns.
int Indent(const QString& line) {
  int columns = 0;
  for (const QChar c : line) {
    if (c == u' ') {
      columns += 1;
    } else if (c == u'\u3000') {
      columns += 2;
    } else {
      break;
    }
  }
  return columns;
}

// A line that introduces what follows it and so never ends a page alone: a heading, a
// label, a line ending in ＝, ： or 、, a clause leading into the next line, a line whose
// next line is indented under it (a formula and its steps), a caption above a diagram or
// table, and a table with the line that comments on it.
bool IntroducesNext(const QString& line, const QString& next) {
  QString trimmed = line;
  while (!trimmed.isEmpty() && IsBlank(trimmed.back())) trimmed.chop(1);
  for (const QChar end : {u'＝', u'=', u'：', u':', u'、'}) {
    if (trimmed.endsWith(end)) return true;
  }
  // A clause that leads into what follows: 「…より」, 「…であるから」.
  for (const QString& end : {QStringLiteral("より"), QStringLiteral("から")}) {
    if (trimmed.endsWith(end)) return true;
  }
  if (IsHeading(trimmed) || IsLabel(trimmed)) return true;
  // A step of a formula is indented a few columns under its line; a diagram's first line
  // may stand far to the right without belonging to the line above it.
  if (Indent(next) > Indent(line) && Indent(next) <= Indent(line) + kStepIndent) return true;
  if (!IsTableLine(line) && IsTableLine(next)) return true;
  if (MayWrap(line) && !MayWrap(next)) return true;
  return IsTableLine(line) && !IsTableLine(next) && MayWrap(next);
}

// For each line, whether it stays on the page of the next line that is not empty; the
// empty lines between such a line and that one stay with them.
std::vector<bool> KeepsWithNext(const std::vector<QString>& lines) {
  std::vector<bool> keep(lines.size(), false);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsEmptyLine(lines[i])) continue;
    std::size_t next = i + 1;
    while (next < lines.size() && IsEmptyLine(lines[next])) ++next;
    if (next < lines.size() && IntroducesNext(lines[i], lines[next])) {
      std::fill(keep.begin() + static_cast<std::ptrdiff_t>(i),
                keep.begin() + static_cast<std::ptrdiff_t>(next), true);
    }
  }
  return keep;
}

// Characters that never begin a wrapped line.
bool ClosesPhrase(QChar c) {
  static const QString closing = QStringLiteral("、。，．）」』】・ー！？");
  return closing.contains(c);
}

/// One printed row of the report: a line, or a piece of a wrapped prose line.
struct Row {
  QString text;
  bool error = false;
  qreal advance = 0.0;  // from its baseline to the next row's, device units
};

/// What every page of a document paints: millimetres on the device, fitted texts, and the
/// header and footer.
class PagePainter {
 protected:
  explicit PagePainter(QPagedPaintDevice& device)
      : device_(device), unit_(device.logicalDpiX() / 25.4) {}

  qreal Mm(qreal mm) const { return mm * unit_; }
  QRectF MmRect(qreal x, qreal y, qreal width, qreal height) const {
    return QRectF(Mm(x), Mm(y), Mm(width), Mm(height));
  }

  // The pen of the header and footer rules, the tables' cells and the figure's frame.
  QPen RulePen() const {
    QPen pen(kRuleColour);
    pen.setWidthF(Mm(0.2));
    return pen;
  }

  QFont Sized(QFont font, qreal points) const {
    font.setPointSizeF(points);
    return font;
  }

  // A text in a box, set smaller where it would not fit the box's width.
  void Fitted(const QRectF& box, const QString& text, QFont font, int flags,
              const QColor& colour = Qt::black) {
    // The size is scaled once by the ratio of the widths, with 2% to spare because text widths
    // need not follow the size exactly. A text 120 wide in a box 100 wide goes from 9.5 to 9.5 *
    // 100 / 120 * 0.98, about 7.8 points. The height of the box is not looked at.
    const qreal width = QFontMetricsF(font, &device_).horizontalAdvance(text);
    if (width > box.width() && width > 0.0) {
      font.setPointSizeF(font.pointSizeF() * box.width() / width * 0.98);
    }
    p_->setFont(font);
    p_->setPen(colour);
    p_->drawText(box, flags, text);
  }

  // The header with the document's title and the wall's names, the footer with the page.
  void Frame(const char* title, const TitleBlock& block, int page, int pages) {
    const QFont font = Sized(ProportionalFont(), 8.0);
    p_->setFont(font);
    p_->setPen(kRuleColour);
    p_->drawText(QPointF(Mm(kLeft), Mm(kHeaderBaseline)), Text(title));
    QStringList names;
    for (const std::string* field : {&block.project, &block.wall}) {
      if (!field->empty()) names << Text(*field);
    }
    if (!names.isEmpty()) {
      Fitted(MmRect(kLeft + 40.0, kHeaderBaseline - 5.0, kTextWidth - 40.0, 6.0),
             names.join(QStringLiteral("　")), font, Qt::AlignRight | Qt::AlignBottom, kRuleColour);
    }
    p_->setPen(RulePen());
    p_->drawLine(QPointF(Mm(kLeft), Mm(kHeaderRule)),
                 QPointF(Mm(kLeft + kTextWidth), Mm(kHeaderRule)));
    p_->drawLine(QPointF(Mm(kLeft), Mm(kFooterRule)),
                 QPointF(Mm(kLeft + kTextWidth), Mm(kFooterRule)));
    p_->setFont(Sized(ProportionalFont(), 9.0));
    p_->setPen(Qt::black);
    p_->drawText(MmRect(kLeft, kFooterBaseline - 5.0, kTextWidth, 6.0),
                 Qt::AlignHCenter | Qt::AlignBottom,
                 QStringLiteral("%1 / %2").arg(page).arg(pages));
  }

  QPagedPaintDevice& device_;
  QPainter* p_ = nullptr;
  qreal unit_ = 1.0;  // device units per millimetre
};

class DocumentPainter : PagePainter {
 public:
  DocumentPainter(QPagedPaintDevice& device, const ReportDocument& document)
      : PagePainter(device),
        document_(document),
        summary_(Summarize(document.evaluation)),
        figure_(BuildFigure(document.evaluation.run, PaintedFigureOptions())) {
    LayOutReport(document.lines);
  }

  // Everything the document prints, for the names of its glyphs.
  QString PrintedText() const {
    QString text;
    for (const std::string& line : document_.lines) text += Text(line);
    for (const TitleField& field : TitleFields(document_.title)) text += Text(*field.text);
    for (const NamedFile& file : document_.files) text += Text(file.name + file.sha256);
    text += Text(std::string(kFilesCaption) + kDigestCaption);
    for (const char* stamp : kStamps) text += Text(stamp);
    if (document_.evaluation.run.error) text += Text(document_.evaluation.run.error->text);
    for (const SummaryRow& row : summary_.rows) {
      text += Text(row.item + row.value + row.limit + row.state);
    }
    for (const std::string& warning : summary_.warnings) text += Text("注意：" + warning);
    text += Text(std::string(kOverallCaption) + kReportVerdictCaption + kBeyondReportCaption +
                 "（上記の項目）　—" + kOkText + kNgText + kNotReachedText);
    for (const Label& label : figure_.labels) text += Text(label.text);
    return text;
  }

  const std::vector<std::vector<Row>>& Pages() const { return pages_; }

  void Paint() {
    QPainter painter(&device_);
    p_ = &painter;
    const int pages = 1 + static_cast<int>(pages_.size());
    SummaryPage();
    Frame(kDocumentTitle, document_.title, 1, pages);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      device_.newPage();
      ReportPage(pages_[i]);
      Frame(kDocumentTitle, document_.title, static_cast<int>(i) + 2, pages);
    }
    painter.end();
  }

 private:
  // The rows of the report, their font and their pages.
  void LayOutReport(const std::vector<std::string>& source) {
    QFont& reportFont = font_;
    qreal& ascent = ascent_;
    reportFont = Sized(FixedPitchFont(), kReportPoints);
    const QFontMetricsF unscaled(reportFont, &device_);
    std::vector<QString> texts;
    texts.reserve(source.size());
    for (const std::string& line : source) texts.push_back(Text(line));
    struct Line {
      QString text;
      bool diagram;
      bool keep;
    };
    std::vector<QString> printed;
    printed.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (!RepeatsNextHead(texts, i)) printed.push_back(texts[i]);
    }
    std::vector<Line> lines;
    lines.reserve(printed.size());
    const std::vector<bool> keep = KeepsWithNext(printed);
    qreal widest = 0.0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const bool diagram = !MayWrap(printed[i]);
      if (diagram) widest = std::max(widest, unscaled.horizontalAdvance(printed[i]));
      lines.push_back({printed[i], diagram, keep[i]});
    }
    if (widest > Mm(kTextWidth)) {
      reportFont.setPointSizeF(kReportPoints * Mm(kTextWidth) / widest * 0.99);
    }
    const QFontMetricsF metrics(reportFont, &device_);
    // Prose has its leading; the lines of a ruled diagram or table stand as far apart as a
    // vertical rule is tall, so that its rules join from line to line.
    const qreal lead = metrics.height() * kReportLeading;
    qreal solid = 0.0;
    for (const QString& rule : {QStringLiteral("│"), QStringLiteral("┃"), QStringLiteral("|")}) {
      solid = std::max(solid, metrics.tightBoundingRect(rule).height());
    }
    if (solid <= 0.0) solid = metrics.height();
    ascent = metrics.ascent();

    // What stays on one page: a line with its wrapped pieces, and a diagram or table, its
    // lines in a row, where it fits on a page at all.
    const qreal body = Mm(kBodyBottom - kBodyTop);
    struct Block {
      std::vector<Row> rows;
      bool keep = false;  // stays on the page of the next block
      bool empty = false;
      bool ruled = false;
      qreal height = 0.0;
    };
    std::vector<Block> blocks;
    bool inDiagram = false;
    for (const Line& line : lines) {
      if (line.diagram && inDiagram && blocks.back().height + lead <= body) {
        Block& block = blocks.back();
        block.ruled = block.ruled || HasRules(line.text);
        block.rows.push_back({line.text});
        block.keep = line.keep;
        block.height += block.ruled ? solid : lead;
        continue;
      }
      inDiagram = line.diagram;
      Block block{{}, line.keep, IsEmptyLine(line.text), HasRules(line.text), 0.0};
      if (line.diagram || metrics.horizontalAdvance(line.text) <= Mm(kTextWidth)) {
        block.rows.push_back({line.text});
      } else {
        QString rest = line.text;
        while (!rest.isEmpty()) {
          qsizetype take = rest.size();
          while (take > 1 && metrics.horizontalAdvance(rest.left(take)) > Mm(kTextWidth)) --take;
          while (take > 1 && take < rest.size() && ClosesPhrase(rest[take])) --take;
          block.rows.push_back({rest.left(take)});
          rest = rest.mid(take);
        }
      }
      block.height = lead * static_cast<qreal>(block.rows.size());
      blocks.push_back(std::move(block));
    }
    if (document_.evaluation.run.error) {
      blocks.push_back(
          {{{QStringLiteral("エラー：") + Text(document_.evaluation.run.error->text), true}},
           false,
           false,
           false,
           lead});
    }
    for (Block& block : blocks) {
      for (std::size_t i = 0; i < block.rows.size(); ++i) {
        block.rows[i].advance = block.ruled && i + 1 < block.rows.size() ? solid : lead;
      }
      block.height = 0.0;
      for (const Row& row : block.rows) block.height += row.advance;
    }

    // Each page takes the blocks that fit; where that would leave a block that introduces
    // the next one at its foot, the page ends before the run of such blocks instead, unless
    // the run began the page.
    std::size_t first = 0;
    while (first < blocks.size()) {
      // An empty line at the head of a page says nothing.
      if (!pages_.empty() && blocks[first].empty) {
        ++first;
        continue;
      }
      std::size_t end = first;
      qreal height = 0.0;
      while (end < blocks.size() && (end == first || height + blocks[end].height <= body)) {
        height += blocks[end].height;
        ++end;
      }
      if (end < blocks.size()) {
        std::size_t cut = end;
        while (cut > first + 1 && blocks[cut - 1].keep) --cut;
        if (cut > first + 1 || !blocks[first].keep) end = std::max(cut, first + 1);
      }
      std::vector<Row> page;
      for (std::size_t b = first; b < end; ++b) {
        page.insert(page.end(), blocks[b].rows.begin(), blocks[b].rows.end());
      }
      pages_.push_back(std::move(page));
      first = end;
    }
  }

  // Draws the frame first and the text over it, shrunk by Fitted to the width left between
  // paddings of 1.5 mm.
  void Cell(const QRectF& box, const QString& text, int align, const QColor& colour = Qt::black,
            bool head = false) {
    p_->setPen(RulePen());
    p_->setBrush(head ? QBrush(kHeadColour) : QBrush(Qt::NoBrush));
    p_->drawRect(box);
    // The head's fill must not stay in the painter, or the next rectangle drawn, such as the
    // figure's frame, would be filled with it.
    p_->setBrush(Qt::NoBrush);
    const QRectF inner = box.adjusted(Mm(1.5), 0.0, -Mm(1.5), 0.0);
    Fitted(inner, text, Sized(ProportionalFont(), kTablePoints), align | Qt::AlignVCenter, colour);
  }

  // One row of the verdict table at `y` (mm); returns the next row's top.
  qreal TableRow(qreal y, const std::array<QString, 4>& texts, const QColor& verdictColour,
                 bool head = false) {
    qreal x = kLeft;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const int align = i == 0 ? Qt::AlignLeft : Qt::AlignHCenter;
      // Only the last column takes the verdict's colour; the others stay black even in a failed
      // row.
      Cell(MmRect(x, y, kColumns[i], kRowHeight), texts[i], align,
           i == 3 ? verdictColour : QColor(Qt::black), head);
      x += kColumns[i];
    }
    return y + kRowHeight;
  }

  qreal VerdictRow(qreal y, const SummaryRow& row) {
    const QString none = QStringLiteral("—");
    if (!row.ok) return TableRow(y, {Text(row.item), none, none, Text(row.state)}, Qt::black);
    return TableRow(y, {Text(row.item), Text(row.value), Text(row.limit), Text(row.state)},
                    *row.ok ? QColor(Qt::black) : kNgColour);
  }

  qreal TableHead(qreal y) {
    return TableRow(y,
                    {QStringLiteral("検討項目"), QStringLiteral("値"), QStringLiteral("許容値"),
                     QStringLiteral("判定")},
                    Qt::black, true);
  }

  qreal TablesHeight() const {
    return kHeadlineHeight + kWarningHeight * static_cast<qreal>(summary_.warnings.size()) +
           kRowHeight * static_cast<qreal>(summary_.rows.size() + 3) + 14.0;
  }

  // The overall verdict, NG in red, with the report's own verdict beside it.
  qreal Headline(qreal y) {
    const QFont font = Sized(ProportionalFont(), 13.0);
    const std::optional<bool> overall = summary_.overall;
    const QColor colour = overall == std::optional<bool>(false) ? kNgColour : Qt::black;
    const char* caption = kOverallCaption;
    Fitted(MmRect(kLeft, y, kTextWidth / 2.0, kHeadlineHeight - 2.0),
           Text(std::string(caption) + "　" + StateText(overall)), font,
           Qt::AlignLeft | Qt::AlignVCenter, colour);
    Fitted(MmRect(kLeft + kTextWidth / 2.0, y, kTextWidth / 2.0, kHeadlineHeight - 2.0),
           Text(std::string(kReportVerdictCaption) + "　" + StateText(summary_.report)),
           Sized(ProportionalFont(), 10.5), Qt::AlignRight | Qt::AlignVCenter);
    return y + kHeadlineHeight;
  }

  qreal Warnings(qreal y) {
    for (const std::string& warning : summary_.warnings) {
      Fitted(MmRect(kLeft, y, kTextWidth, kWarningHeight), Text("注意：" + warning),
             Sized(ProportionalFont(), 9.0), Qt::AlignLeft | Qt::AlignVCenter, kWarningColour);
      y += kWarningHeight;
    }
    return y;
  }

  // The title block: its four fields, blank where nothing was given, and beside them the
  // boxes for the checker's and the approver's stamps. Returns the next free height.
  qreal TitleBlockTable(qreal y) {
    const std::vector<TitleField> fields = TitleFields(document_.title);
    const qreal stampsWidth = kStampWidth * static_cast<qreal>(std::size(kStamps));
    const qreal fieldsWidth = kTextWidth - stampsWidth;
    qreal row = y;
    for (const TitleField& field : fields) {
      Cell(MmRect(kLeft, row, kCaptionWidth, kRowHeight), Text(field.caption), Qt::AlignLeft,
           Qt::black, true);
      Cell(MmRect(kLeft + kCaptionWidth, row, fieldsWidth - kCaptionWidth, kRowHeight),
           Text(*field.text), Qt::AlignLeft);
      row += kRowHeight;
    }
    const qreal stampHeight = row - y - kRowHeight;
    qreal x = kLeft + fieldsWidth;
    for (const char* stamp : kStamps) {
      Cell(MmRect(x, y, kStampWidth, kRowHeight), Text(stamp), Qt::AlignHCenter, Qt::black, true);
      Cell(MmRect(x, y + kRowHeight, kStampWidth, stampHeight), QString(), Qt::AlignHCenter);
      x += kStampWidth;
    }
    return row;
  }

  // The files the run read, so that a filed document can be traced to its data.
  qreal FileList(qreal y) {
    const std::vector<NamedFile>& files = document_.files;
    if (files.empty()) return y;
    const QFont font = Sized(ProportionalFont(), 7.0);
    Fitted(MmRect(kLeft, y, 24.0, 4.0), Text(kFilesCaption), font,
           Qt::AlignLeft | Qt::AlignVCenter);
    for (const NamedFile& file : files) {
      Fitted(MmRect(kLeft + 24.0, y, 22.0, 4.0), Text(file.name), font,
             Qt::AlignLeft | Qt::AlignVCenter);
      Fitted(MmRect(kLeft + 46.0, y, kTextWidth - 46.0, 4.0),
             Text(std::string(kDigestCaption) + " " + file.sha256), font,
             Qt::AlignLeft | Qt::AlignVCenter);
      y += 4.0;
    }
    return y + 2.0;
  }

  void SummaryPage() {
    qreal y = kBodyTop;
    Fitted(MmRect(kLeft, y, kTextWidth, 10.0), Text(kDocumentTitle),
           Sized(ProportionalFont(), 18.0), Qt::AlignHCenter | Qt::AlignVCenter);
    y += 13.0;

    y = TitleBlockTable(y) + 3.0;
    y = FileList(y);
    if (document_.evaluation.run.error) {
      Fitted(MmRect(kLeft, y, kTextWidth, 6.0),
             QStringLiteral(
                 "計算は途中で止まりました（エラー：%1）。図と判定は止まる前の値によります。")
                 .arg(Text(document_.evaluation.run.error->text)),
             Sized(ProportionalFont(), 10.0), Qt::AlignLeft | Qt::AlignVCenter, kNgColour);
      y += 8.0;
    }

    const qreal tablesTop = kBodyBottom - TablesHeight();
    if (!figure_.Empty()) {
      // A flat wall needs less than the whole height; the tables then follow it closely.
      const qreal inner = kTextWidth - 4.0;
      const qreal height = std::min(tablesTop - 4.0 - y, FigureHeightFor(figure_, inner) + 4.0);
      const QRectF area = MmRect(kLeft, y, kTextWidth, height);
      p_->setPen(RulePen());
      p_->drawRect(area);
      PaintFigure(*p_, figure_, area.adjusted(Mm(2.0), Mm(2.0), -Mm(2.0), -Mm(2.0)));
      y += height;
    }

    y = std::min(tablesTop, y + 4.0);
    y = Warnings(y);
    y = Headline(y);
    y = TableHead(y);
    for (const SummaryRow& row : summary_.rows) {
      if (!row.supplementary) y = VerdictRow(y, row);
    }
    const QColor reportColour =
        summary_.report == std::optional<bool>(false) ? kNgColour : QColor(Qt::black);
    Cell(MmRect(kLeft, y, kColumns[0] + kColumns[1] + kColumns[2], kRowHeight),
         Text(std::string(kReportVerdictCaption) + "（上記の項目）"), Qt::AlignLeft, Qt::black,
         true);
    Cell(MmRect(kLeft + kColumns[0] + kColumns[1] + kColumns[2], y, kColumns[3], kRowHeight),
         Text(StateText(summary_.report)), Qt::AlignHCenter, reportColour);
    y += kRowHeight + 5.0;

    Fitted(MmRect(kLeft, y, kTextWidth, 7.0), Text(kBeyondReportCaption),
           Sized(ProportionalFont(), 10.5), Qt::AlignLeft | Qt::AlignVCenter);
    y += 8.0;
    y = TableHead(y);
    for (const SummaryRow& row : summary_.rows) {
      if (row.supplementary) y = VerdictRow(y, row);
    }
  }

  void ReportPage(const std::vector<Row>& rows) {
    qreal baseline = Mm(kBodyTop) + ascent_;
    for (const Row& row : rows) {
      p_->setFont(font_);
      p_->setPen(row.error ? kNgColour : QColor(Qt::black));
      p_->drawText(QPointF(Mm(kLeft), baseline), row.text);
      baseline += row.advance;
    }
  }

  const ReportDocument& document_;
  const Summary summary_;
  const Figure figure_;
  QFont font_;  // of the report's rows
  qreal ascent_ = 0.0;
  std::vector<std::vector<Row>> pages_;
};

// The filed document: the core's pages row by row, the wall's figure with its load conditions
// where the first page keeps its place.
class DesignPainter : PagePainter {
 public:
  DesignPainter(QPagedPaintDevice& device, const ReportDocument& document)
      : PagePainter(device), document_(document), design_(DesignOf(document)) {
    const CaseSection& cases = *document.cases;
    if (design_.figureCase) {
      figure_ = BuildCaseFigure(
          document.evaluation.run,
          {cases.standard, cases.loads, document.evaluation.cases.value(), *design_.figureCase},
          PaintedFigureOptions());
    }
    font_ = Sized(FixedPitchFont(), kReportPoints);
    // The widest row sets the font where it would not fit the text's width.
    const QFontMetricsF unscaled(font_, &device_);
    qreal widest = 0.0;
    for (const DocumentPage& page : design_.pages) {
      for (const DocumentRow& row : page) {
        if (row.style == RowStyle::Body || row.style == RowStyle::Heading) {
          widest = std::max(widest, unscaled.horizontalAdvance(Text(row.text)));
        }
      }
    }
    if (widest > Mm(kTextWidth)) {
      font_.setPointSizeF(kReportPoints * Mm(kTextWidth) / widest * 0.99);
    }
    const QFontMetricsF metrics(font_, &device_);
    ascent_ = metrics.ascent();
    indent_ = metrics.horizontalAdvance(
        QString(static_cast<qsizetype>(kContinuationIndent / 2), QChar(0x3000)));
    pitch_ = Mm(kBodyBottom - kBodyTop) / static_cast<qreal>(kPageRows);
    // A ruled table's rows stand as far apart as its vertical rule is tall, so that it joins.
    solid_ = metrics.tightBoundingRect(QStringLiteral("│")).height();
    if (solid_ <= 0.0 || solid_ > pitch_) solid_ = pitch_;
  }

  QString PrintedText() const {
    QString text = Text(kDesignDocumentTitle);
    for (const DocumentPage& page : design_.pages) {
      for (const DocumentRow& row : page) text += Text(row.text);
    }
    for (const std::string* field : {&document_.title.project, &document_.title.wall}) {
      text += Text(*field);
    }
    for (const Label& label : figure_.labels) text += Text(label.text);
    return text;
  }

  std::vector<std::vector<std::string>> Pages() const {
    std::vector<std::vector<std::string>> pages;
    for (const DocumentPage& page : design_.pages) {
      std::vector<std::string>& rows = pages.emplace_back();
      for (const DocumentRow& row : page) rows.push_back(row.text);
    }
    return pages;
  }

  void Paint() {
    QPainter painter(&device_);
    p_ = &painter;
    const int pages = static_cast<int>(design_.pages.size());
    for (int i = 0; i < pages; ++i) {
      if (i > 0) device_.newPage();
      Page(design_.pages[static_cast<std::size_t>(i)]);
      Frame(kDesignDocumentTitle, document_.title, i + 1, pages);
    }
    painter.end();
  }

 private:
  static DesignDocument DesignOf(const ReportDocument& document) {
    const CaseSection& cases = *document.cases;
    std::vector<DocumentFile> files;
    for (const NamedFile& file : document.files) files.push_back({file.name, file.sha256});
    files.push_back({cases.standardFile.name, cases.standardFile.sha256});
    return MakeDesignDocument(
        {document.evaluation, cases.loads, cases.standard, files, cases.bars, document.title});
  }

  static bool Ruled(const std::string& text) { return IsTableLine(Text(text)); }

  void Page(const DocumentPage& rows) {
    qreal top = Mm(kBodyTop);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const DocumentRow& row = rows[i];
      switch (row.style) {
        case RowStyle::Title:
          Fitted(QRectF(Mm(kLeft), top, Mm(kTextWidth), 2.0 * pitch_), Text(row.text),
                 Sized(ProportionalFont(), 18.0), Qt::AlignHCenter | Qt::AlignVCenter);
          top += 2.0 * pitch_;
          continue;
        case RowStyle::Figure: {
          const QRectF area(Mm(kLeft), top, Mm(kTextWidth),
                            pitch_ * static_cast<qreal>(kFigureRows) - Mm(2.0));
          p_->setPen(RulePen());
          p_->setBrush(Qt::NoBrush);
          p_->drawRect(area);
          if (!figure_.Empty()) {
            PaintFigure(*p_, figure_, area.adjusted(Mm(2.0), Mm(2.0), -Mm(2.0), -Mm(2.0)));
          }
          top += pitch_ * static_cast<qreal>(kFigureRows);
          continue;
        }
        case RowStyle::Chapter: {
          QFont font = font_;
          font.setBold(true);
          p_->setFont(font);
          break;
        }
        default:
          p_->setFont(font_);
          break;
      }
      p_->setPen(Qt::black);
      // A wide line goes on indented, so that its continuation reads as part of it.
      p_->drawText(QPointF(Mm(kLeft) + (row.continued ? indent_ : 0.0), top + ascent_),
                   Text(row.text));
      const bool joined = Ruled(row.text) && i + 1 < rows.size() && Ruled(rows[i + 1].text);
      top += joined ? solid_ : pitch_;
    }
  }

  const ReportDocument& document_;
  const DesignDocument design_;
  Figure figure_;
  QFont font_;
  qreal ascent_ = 0.0, indent_ = 0.0, pitch_ = 1.0, solid_ = 1.0;
};
}  // namespace

NamedFile NamedFileOf(const StandardFile& standard) {
  return {standard.path.filename().string(), standard.sha256};
}

std::vector<NamedFile> NamedFiles(const std::vector<TableFileDigest>& digests) {
  std::vector<NamedFile> files;
  files.reserve(digests.size());
  for (const TableFileDigest& digest : digests) files.push_back({digest.name, digest.sha256});
  return files;
}

ReportDocument DocumentOf(Evaluation evaluation, const BarTable& bars, TitleBlock title) {
  std::vector<std::string> lines = ReportLines(evaluation.run, bars);
  return {std::move(evaluation), std::move(lines), std::move(title), {}, std::nullopt};
}

CaseSection CaseSectionOf(LoadConditions loads, Standard standard, NamedFile standardFile,
                          const BarTable& bars) {
  return {std::move(loads), std::move(standard), std::move(standardFile), bars};
}

void PaintDocument(QPagedPaintDevice& device, const ReportDocument& document) {
  if (document.cases) {
    DesignPainter(device, document).Paint();
  } else {
    DocumentPainter(device, document).Paint();
  }
}

namespace {

// A PDF writer as the document is written with: A4 upright at the document's resolution.
void SetUpWriter(QPdfWriter& writer) {
  writer.setPageLayout(A4Page());
  writer.setResolution(1200);
  writer.setTitle(Text(kDocumentTitle));
  writer.setCreator(QStringLiteral("Korvanel"));
}

}  // namespace

std::vector<std::vector<std::string>> ReportPages(const ReportDocument& document) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  SetUpWriter(writer);
  if (document.cases) return DesignPainter(writer, document).Pages();
  std::vector<std::vector<std::string>> pages;
  const DocumentPainter painter(writer, document);
  for (const std::vector<Row>& rows : painter.Pages()) {
    std::vector<std::string>& page = pages.emplace_back();
    for (const Row& row : rows) page.push_back(row.text.toStdString());
  }
  return pages;
}

QByteArray PdfBytes(const ReportDocument& document) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QString printed;
  {
    QPdfWriter writer(&buffer);
    SetUpWriter(writer);
    if (document.cases) {
      DesignPainter painter(writer, document);
      painter.Paint();
      printed = painter.PrintedText();
    } else {
      DocumentPainter painter(writer, document);
      painter.Paint();
      printed = painter.PrintedText();
    }
  }
  QByteArray pdf = buffer.data();
  NameSharedGlyphs(pdf, printed);
  return pdf;
}

void WritePdf(const std::filesystem::path& path, const ReportDocument& document) {
  // The PDF is complete in memory before the path is touched, so a failure while painting leaves
  // the old file alone.
  const QByteArray bytes = PdfBytes(document);
  WriteFileAtomically(path,
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void SetUpPrinter(QPrinter& printer) {
  printer.setPageLayout(A4Page());
  // Puts the painter's origin at the corner of the sheet and not of the printable area; otherwise
  // the printer's own margins would be added to those of the document.
  printer.setFullPage(true);
  printer.setDocName(Text(kDocumentTitle));
}

}  // namespace korvanel
