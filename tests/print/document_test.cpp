// The document's pages as a reader finds them: diagram lines whole, prose wrapped, ruled
// lines joined, no introducing line left at a page's foot, and the glyph names that make the
// text give the report's characters.
#include "print/document.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "calc/cases/load_cases.h"
#include "calc/document/design_document.h"
#include "calc/run/calculate.h"
#include "calc/run/verdict_display.h"
#include "golden_cases.h"
#include "io/standard_file.h"
#include "print/pdf_unicode.h"
#include "shipped_tables.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of a PDF, each printed line one line.
QStringList PdfLines(const QByteArray& pdf) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.pdf"));
  if (!WriteFile(path, pdf)) return {};
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
  QStringList lines;
  for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n')) {
    lines << line.simplified().remove(' ');
  }
  return lines;
}

// A document of the given lines and no computed value: no figure, and no verdict in the summary.
korvanel::ReportDocument DocumentWithLines(std::vector<std::string> lines) {
  korvanel::ReportDocument document;
  document.evaluation.run.outcome = korvanel::RunOutcome::Reported;
  document.evaluation.run.state.progress = std::nullopt;
  document.lines = std::move(lines);
  return document;
}

// A page of a PDF as pdftoppm renders it, in grey.
QImage RenderedPage(const QByteArray& pdf, int page, int dpi) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.pdf"));
  if (!WriteFile(path, pdf)) return {};
  QProcess tool;
  tool.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
       QString::number(page), QStringLiteral("-l"), QString::number(page),
       QStringLiteral("-singlefile"), path, folder.filePath(QStringLiteral("page"))});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
  return QImage(folder.filePath(QStringLiteral("page.pgm")));
}

// A line a reader expects to be followed on the same page: a heading, a label ending in ＝
// or ：, a clause leading on, or a caption or label over what follows.
bool Introduces(QString line) {
  line = line.trimmed();
  while (line.endsWith(u'\u3000')) line.chop(1);
  static const QRegularExpression heading(QStringLiteral("^([０-９]+．|[ａ-ｚ]）|●)"));
  static const QStringList labels{QStringLiteral("支持力係数Ｎc,Ｎr,Ｎqの表"),
                                  QStringLiteral("鉄筋ピッチ一覧表"),
                                  QStringLiteral("安全率"),
                                  QStringLiteral("設計モーメント"),
                                  QStringLiteral("接地圧"),
                                  QStringLiteral("分布土圧（単位面積当たり）"),
                                  QStringLiteral("分布土圧（単位巾当たり）")};
  return labels.contains(line) || (heading.match(line).hasMatch() && !line.endsWith(u'。')) ||
         line.endsWith(u'＝') || line.endsWith(u'：') || line.endsWith(u'、') ||
         line.endsWith(QStringLiteral("より"));
}

std::string Repeat(const char* text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

Q_DECLARE_METATYPE(korvanel::TitleBlock)
Q_DECLARE_METATYPE(std::vector<korvanel::NamedFile>)
using Boxes = std::map<std::string, std::string>;
Q_DECLARE_METATYPE(Boxes)
Q_DECLARE_METATYPE(korvanel::LoadConditions)

class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void diagramLinesAreNeverWrapped();
  void noIntroducingLineEndsAPage_data();
  void noIntroducingLineEndsAPage();
  void titleBlock_data();
  void titleBlock();
  void repeatedTableHead_data();
  void repeatedTableHead();
  void ruledLinesJoin();
  void sharedGlyphs_data();
  void sharedGlyphs();
  void loadCases_data();
  void loadCases();
  void printAndExportBreakAlike_data();
  void printAndExportBreakAlike();
};

void DocumentTest::diagramLinesAreNeverWrapped() {
  // Wider than the page at the report's size: the box line sets the font smaller and stays
  // one line; the prose line wraps.
  const std::string box = "┌" + Repeat("─", 70) + "┬" + Repeat("─", 40) + "┐";
  const std::string table = "│" + Repeat("　", 70) + "│" + Repeat("  ", 40) + "│";
  const std::string prose = Repeat("計算書は参考です。", 30);
  const QStringList lines = PdfLines(korvanel::PdfBytes(DocumentWithLines({box, table, prose})));
  QVERIFY(!lines.isEmpty());
  QVERIFY2(lines.contains(QString::fromStdString(box)), qPrintable(lines.join('\n')));
  QVERIFY(lines.contains(QStringLiteral("│││")));  // its blanks aside
  const QString wanted = QString::fromStdString(prose);
  QString joined;
  int pieces = 0;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("計算書は")) ||
        (pieces > 0 && wanted.contains(line) && !line.isEmpty())) {
      joined += line;
      ++pieces;
    }
  }
  QVERIFY2(pieces >= 2, qPrintable(lines.join('\n')));
  QCOMPARE(joined, wanted);
}

void DocumentTest::noIntroducingLineEndsAPage_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"startup", "toe_only", "heel_only", "stem_only", "big", "narrow_stem"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

// The report of a wall after every number of prose lines that fills part of a page, so that
// each of its lines in turn falls at a page's foot.
void DocumentTest::noIntroducingLineEndsAPage() {
  QFETCH(QString, name);
  const std::vector<std::string> report =
      korvanel::GoldenCaseLines(name.toStdString(), "report.txt");
  int pushed = 0;
  for (int filler = 0; filler < 70; ++filler) {
    std::vector<std::string> lines(static_cast<std::size_t>(filler), "前置きの行");
    lines.insert(lines.end(), report.begin(), report.end());
    const std::vector<std::vector<std::string>> pages =
        korvanel::ReportPages(DocumentWithLines(lines));
    QVERIFY(pages.size() >= 2);
    std::vector<std::string> printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const std::vector<std::string>& page = pages[p];
      QVERIFY(!page.empty());
      printed.insert(printed.end(), page.begin(), page.end());
      if (p + 1 == pages.size()) continue;
      // A page gives up no more than about a diagram's height to keep a diagram whole or a
      // line with its next.
      QVERIFY2(page.size() >= 40, qPrintable(QStringLiteral("filler %1, page %2: %3 rows")
                                                 .arg(filler)
                                                 .arg(p + 1)
                                                 .arg(page.size())));
      auto last = page.rbegin();
      while (last != page.rend() && QString::fromStdString(*last).trimmed().isEmpty()) ++last;
      QVERIFY(last != page.rend());
      QVERIFY2(!Introduces(QString::fromStdString(*last)),
               qPrintable(QStringLiteral("filler %1, page %2 ends with %3")
                              .arg(filler)
                              .arg(p + 1)
                              .arg(QString::fromStdString(*last))));
      if (Introduces(QString::fromStdString(pages[p + 1].front()))) ++pushed;
    }
    // Nothing is lost but empty lines at a page's head and the loose repeat of a table's head.
    std::string joined;
    for (const std::string& row : printed) joined += row;
    std::size_t at = 0;
    for (const std::string& line : lines) {
      if (QString::fromStdString(line).trimmed().isEmpty() || line == "φ(度) Ｎｃ Ｎｒ Ｎｑ")
        continue;
      at = joined.find(line, at);
      QVERIFY2(at != std::string::npos, line.c_str());
      at += line.size();
    }
  }
  // Some of the offsets put an introducing line at a foot, and it went over with its next.
  QVERIFY(pushed > 0);
}

void DocumentTest::titleBlock_data() {
  QTest::addColumn<korvanel::TitleBlock>("title");
  QTest::addColumn<std::vector<korvanel::NamedFile>>("files");
  QTest::addColumn<QStringList>("expected");
  const std::string digest(64, 'a');
  QTest::newRow("nothing given") << korvanel::TitleBlock{} << std::vector<korvanel::NamedFile>{}
                                 << QStringList{QStringLiteral("工事名照査承認"),
                                                QStringLiteral("擁壁名"), QStringLiteral("設計者"),
                                                QStringLiteral("日付")};
  QTest::newRow("some fields")
      << korvanel::TitleBlock{"県道１号", "", "設計 太郎", ""}
      << std::vector<korvanel::NamedFile>{{"at.txt", digest}}
      << QStringList{QStringLiteral("工事名県道１号照査承認"), QStringLiteral("擁壁名"),
                     QStringLiteral("設計者設計太郎"), QStringLiteral("日付"),
                     QString::fromStdString("使用したファイルat.txtSHA-256" + digest)};
  QTest::newRow("every field and a third file")
      << korvanel::TitleBlock{"工事", "Ｗ－１", "設計者", "2027年1月3日"}
      << std::vector<korvanel::NamedFile>{{"at.txt", digest},
                                          {"huku.txt", digest},
                                          {"基準.json", std::string(64, 'f')}}
      << QStringList{QStringLiteral("工事名工事照査承認"),
                     QStringLiteral("擁壁名Ｗ－１"),
                     QStringLiteral("設計者設計者"),
                     QStringLiteral("日付2027年1月3日"),
                     QString::fromStdString("使用したファイルat.txtSHA-256" + digest),
                     QString::fromStdString("huku.txtSHA-256" + digest),
                     QString::fromStdString("基準.jsonSHA-256" + std::string(64, 'f'))};
}

// The title block stands on the first page whatever was given, its empty fields blank, and
// each file the run read by its name and digest.
void DocumentTest::titleBlock() {
  QFETCH(korvanel::TitleBlock, title);
  QFETCH(std::vector<korvanel::NamedFile>, files);
  QFETCH(QStringList, expected);
  korvanel::ReportDocument document = DocumentWithLines({"擁壁の構造計算書"});
  document.title = title;
  document.files = files;
  QStringList lines = PdfLines(korvanel::PdfBytes(document));
  lines.removeAll(QString());
  const qsizetype first = lines.indexOf(expected.front());
  QVERIFY2(first >= 0, qPrintable(lines.join('\n')));
  QCOMPARE(lines.mid(first, expected.size()), expected);
  if (files.empty()) QVERIFY(!lines.join(QString()).contains(QStringLiteral("SHA-256")));
}

void DocumentTest::repeatedTableHead_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<bool>("loosePrinted");
  const QString top = QStringLiteral("┌───┬──┬───┬──┐");
  const QString head = QStringLiteral("│φ(度)│Ｎｃ│ Ｎｒ │Ｎｑ│");
  const QString row = QStringLiteral("│ 0    │ 5.3│   0  │ 3  │");
  const QString loose = QStringLiteral("φ(度) Ｎｃ Ｎｒ Ｎｑ");
  QTest::newRow("the head row repeats it") << QStringList{loose, top, head, row} << false;
  QTest::newRow("other words") << QStringList{QStringLiteral("φ(度) Ｎｃ Ｎｒ"), top, head, row}
                               << true;
  QTest::newRow("no table below") << QStringList{loose, head, row} << true;
  QTest::newRow("an empty line between") << QStringList{loose, QString(), top, head, row} << true;
}

void DocumentTest::repeatedTableHead() {
  QFETCH(QStringList, lines);
  QFETCH(bool, loosePrinted);
  std::vector<std::string> texts;
  for (const QString& line : lines) texts.push_back(line.toStdString());
  std::vector<std::string> printed;
  for (const auto& page : korvanel::ReportPages(DocumentWithLines(texts))) {
    printed.insert(printed.end(), page.begin(), page.end());
  }
  std::vector<std::string> expected = texts;
  if (!loosePrinted) expected.erase(expected.begin());
  QCOMPARE(printed, expected);
}

// The rows of a ruled table stand so close that its rules are unbroken lines on the sheet.
void DocumentTest::ruledLinesJoin() {
  std::vector<std::string> lines{"┌──┬──┐"};
  for (int i = 0; i < 15; ++i) lines.push_back("│ 12 │ 34 │");
  lines.push_back("└──┴──┘");
  const int dpi = 150;
  const QImage page = RenderedPage(korvanel::PdfBytes(DocumentWithLines(lines)), 2, dpi);
  QVERIFY(!page.isNull());
  // The darkest column of the left half holds the table's left rule; along it, from its
  // first dark pixel to its last, every pixel is dark.
  int rule = -1, darkest = 0;
  for (int x = 0; x < page.width() / 2; ++x) {
    int dark = 0;
    for (int y = 0; y < page.height(); ++y) dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    if (dark > darkest) {
      darkest = dark;
      rule = x;
    }
  }
  QVERIFY(rule >= 1);
  int top = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    if (qGray(page.pixel(rule, y)) < 128) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  // Seventeen rows of about 3 mm.
  QVERIFY2(bottom - top > 15 * 3 * dpi * 10 / 254, qPrintable(QString::number(bottom - top)));
  // The rule may fall across two pixel columns.
  const auto ink = [&page, rule](int y) {
    return std::min({qGray(page.pixel(rule - 1, y)), qGray(page.pixel(rule, y)),
                     qGray(page.pixel(rule + 1, y))});
  };
  for (int y = top; y <= bottom; ++y) {
    QVERIFY2(ink(y) < 160, qPrintable(QStringLiteral("gap at %1 in %2..%3, column %4 of %5: %6")
                                          .arg(y)
                                          .arg(top)
                                          .arg(bottom)
                                          .arg(rule)
                                          .arg(page.width())
                                          .arg(ink(y))));
  }
}

// A PDF's content before its character map, and a map in which two glyphs give U+00B7.
const QByteArray kPdfHead = "%PDF-1.4\n<</Length 5>>stream\n<00B7>\nendstream\n";
const QByteArray kCmap =
    "/CIDInit /ProcSet findresource begin\nbegincmap\n"
    "2 beginbfchar\n<00B7> <00B7>\n<0003> <00B7>\nendbfchar\n"
    "2 beginbfrange\n<0001> <0002> [<0041> <00B7>]\n<00B7> <00B8> <00B7>\nendbfrange\n"
    "endcmap\n";

void DocumentTest::sharedGlyphs_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("expected");
  QByteArray renamed = kCmap;
  // Destinations only: the glyph numbers <00B7> and a range's start value stay.
  renamed.replace("<00B7> <00B7>\n<0003> <00B7>", "<00B7> <FF65>\n<0003> <FF65>");
  renamed.replace("[<0041> <00B7>]", "[<0041> <FF65>]");
  QTest::newRow("the document uses U+FF65") << QStringLiteral("kN･m") << renamed;
  QTest::newRow("the document uses both") << QStringLiteral("kN･m a·b") << kCmap;
  QTest::newRow("the document uses neither") << QStringLiteral("kN・m") << kCmap;
}

void DocumentTest::sharedGlyphs() {
  QFETCH(QString, text);
  QFETCH(QByteArray, expected);
  QByteArray pdf = kPdfHead + kCmap;
  const qsizetype size = pdf.size();
  korvanel::NameSharedGlyphs(pdf, text);
  QCOMPARE(pdf.size(), size);
  // Outside the character maps nothing changes.
  QVERIFY(pdf.startsWith(kPdfHead));
  QCOMPARE(pdf.mid(kPdfHead.size()), expected);
}

void DocumentTest::loadCases_data() {
  QTest::addColumn<Boxes>("boxes");
  QTest::addColumn<korvanel::LoadConditions>("loads");
  QTest::addColumn<QString>("overall");
  korvanel::LoadConditions seismic;
  seismic.surcharge = 10.0L;
  seismic.seismic = true;
  korvanel::LoadConditions water;
  water.waterBack = 2.0L;
  water.waterFront = 0.3L;
  QTest::newRow("start-up wall, q = 10, seismic") << Boxes{} << seismic << QStringLiteral("ＮＧ");
  QTest::newRow("toe only") << Boxes{{"me_l1", "0"}} << seismic << QStringLiteral("ＮＧ");
  QTest::newRow("stem only") << Boxes{{"me_l1", "0"}, {"me_l2", "0"}} << seismic
                             << QStringLiteral("ＮＧ");
  QTest::newRow("long heel") << Boxes{{"me_l1", "9999"}, {"me_hd", "500"}} << seismic
                             << QStringLiteral("ＯＫ");
  QTest::newRow("water") << Boxes{} << water << QStringLiteral("ＮＧ");
}

// With load cases the PDF is the filed document: the core's pages one for one, every row of
// them in order, the files named on the first page and the one overall verdict there; the same
// pages whatever the device, so that print and export break alike.
void DocumentTest::loadCases() {
  QFETCH(Boxes, boxes);
  QFETCH(korvanel::LoadConditions, loads);
  QFETCH(QString, overall);
  const korvanel::DesignTables& tables = korvanel::ShippedTables();
  const korvanel::StandardFile standard =
      korvanel::LoadStandard("residential", {KORVANEL_DATA_DIR});
  const korvanel::CaseRequest request{loads, standard.standard.get(), {}, {}};
  const korvanel::Evaluation evaluation =
      korvanel::Evaluate(korvanel::BoxTexts(boxes.begin(), boxes.end()), tables, &request);
  korvanel::ReportDocument document = korvanel::DocumentOf(evaluation, tables.bars);
  document.files = {{"at.txt", std::string(64, 'a')}};
  document.cases = korvanel::CaseSectionOf(loads, *standard.standard,
                                           {"residential.json", standard.sha256}, tables.bars);
  const std::vector<korvanel::DocumentFile> files{{"at.txt", std::string(64, 'a')},
                                                  {"residential.json", standard.sha256}};
  const korvanel::TitleBlock title;
  const korvanel::DesignDocument design = korvanel::MakeDesignDocument(
      {evaluation, loads, *standard.standard, files, tables.bars, title});

  const QByteArray pdf = korvanel::PdfBytes(document);
  QStringList lines = PdfLines(pdf);
  lines.removeAll(QString());
  const QString text = lines.join('\n');
  const qsizetype pageOne = text.indexOf(QRegularExpression(QStringLiteral("\n1/[0-9]+\n")));
  QVERIFY(pageOne > 0);
  const QString first = text.left(pageOne);
  QVERIFY(first.contains(QString::fromStdString("residential.jsonSHA-256" + standard.sha256)));
  QVERIFY2(first.contains(QStringLiteral("総合判定") + overall), qPrintable(first));
  QVERIFY(text.contains(QStringLiteral("1/%1\n").arg(design.pages.size())));

  // Every row of the core's pages, in order (the figure's labels may stand between them).
  qsizetype at = 0;
  for (const korvanel::DocumentPage& page : design.pages) {
    for (const korvanel::DocumentRow& row : page) {
      const QString wanted = QString::fromStdString(row.text).simplified().remove(' ');
      if (wanted.isEmpty()) continue;
      const qsizetype found = text.indexOf(wanted, at);
      QVERIFY2(found >= at, qPrintable(wanted + "\n-- after --\n" + text.mid(at, 300)));
      at = found + wanted.size();
    }
  }
  QCOMPARE(korvanel::ReportPages(document).size(), design.pages.size());
}

void DocumentTest::printAndExportBreakAlike_data() {
  QTest::addColumn<bool>("cases");
  QTest::addColumn<int>("dpi");
  for (const int dpi : {96, 300, 600, 1200}) {
    QTest::addRow("the report at %d dpi", dpi) << false << dpi;
    QTest::addRow("the filed document at %d dpi", dpi) << true << dpi;
  }
}

// A printer lays the pages out at its own resolution; its pages break where the export's do.
void DocumentTest::printAndExportBreakAlike() {
  QFETCH(bool, cases);
  QFETCH(int, dpi);
  const korvanel::DesignTables& tables = korvanel::ShippedTables();
  const korvanel::StandardFile standard =
      korvanel::LoadStandard("residential", {KORVANEL_DATA_DIR});
  korvanel::LoadConditions loads;
  loads.surcharge = 10.0L;
  loads.seismic = true;
  const korvanel::CaseRequest request{loads, standard.standard.get(), {}, {}};
  const korvanel::Evaluation evaluation =
      korvanel::Evaluate({}, tables, cases ? &request : nullptr);
  korvanel::ReportDocument document = korvanel::DocumentOf(evaluation, tables.bars);
  if (cases) {
    document.cases = korvanel::CaseSectionOf(loads, *standard.standard,
                                             {"residential.json", standard.sha256}, tables.bars);
  }
  const QStringList exported = PdfLines(korvanel::PdfBytes(document));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("printed.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    korvanel::SetUpPrinter(printer);
    printer.setResolution(dpi);
    korvanel::PaintDocument(printer, document);
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QStringList printed = PdfLines(file.readAll());
  // The pages' footers, in order: the same pages with the same rows on each.
  const auto footers = [](const QStringList& lines) {
    QStringList found;
    static const QRegularExpression footer(QStringLiteral("^[0-9]+/[0-9]+$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (footer.match(lines[i]).hasMatch()) found << lines[i] + "@" + lines.value(i - 1);
    }
    return found;
  };
  QCOMPARE(footers(printed), footers(exported));
}

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
