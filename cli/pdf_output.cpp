// PDF and SVG from the command line: Qt's painting on the offscreen platform, no display.
#include "cli/pdf_output.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdlib>
#include <iostream>

#include "calc/base/errors.h"
#include "calc/document/summary.h"
#include "drawing/build_figure.h"
#include "print/document.h"
#include "print/figure_painter.h"
#include "print/fonts.h"
#include "print/svg_writer.h"
#include "records/input_record.h"

namespace korvanel {

namespace {

// Qt's own chatter (a missing runtime folder and the like) is no business of a user of the
// command line; only what ends the program gets through.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

std::string TitleKey(const std::string& option) { return option.substr(0, option.find('=')); }

}  // namespace

void AddDocumentOptions(CLI::App& app, DocumentOptions& options) {
  app.add_option("--pdf", options.pdfFile, "計算書をファイルにPDF（A4）で書く")->type_name("FILE");
  app.add_option("--svg", options.svgFile, "擁壁の図をファイルにSVGで書く")->type_name("FILE");
  app.add_option("--title", options.titles,
                 "表題欄の項目。KEY は project（工事名）、wall（擁壁名）、engineer（設計者）、"
                 "date（日付）")
      ->type_name("KEY=TEXT")
      ->allow_extra_args(false)
      ->check(CLI::Validator(
          [](std::string& option) -> std::string {
            if (option.find('=') == std::string::npos || !IsTitleKey(TitleKey(option))) {
              return "KEY=TEXT の KEY は project、wall、engineer、date のどれかです: " + option;
            }
            if (option.size() - option.find('=') - 1 > kMaxTitleFieldBytes) {
              return "TEXT が長すぎます（" + std::to_string(kMaxTitleFieldBytes) + "バイトまで）";
            }
            return std::string();
          },
          ""));
}

TitleBlock TitleOf(const DocumentOptions& options) {
  TitleBlock title = options.inputTitle;
  for (const std::string& option : options.titles) {
    SetTitleField(title, TitleKey(option), option.substr(option.find('=') + 1));
  }
  return title;
}

DesignDocument MakeDesignDocumentOf(const DocumentOptions& options, const Evaluation& evaluation,
                                    const std::vector<TableFileDigest>& tableFiles,
                                    const CaseInput& cases, const BarTable& bars) {
  std::vector<DocumentFile> files;
  for (const TableFileDigest& digest : tableFiles) files.push_back({digest.name, digest.sha256});
  files.push_back({cases.standard->path.filename().string(), cases.standard->sha256});
  const TitleBlock title = TitleOf(options);
  return MakeDesignDocument(
      {evaluation, cases.loads, *cases.standard->standard, files, bars, title});
}

bool WriteDocuments(const DocumentOptions& options, const Evaluation& evaluation,
                    const std::vector<TableFileDigest>& tableFiles,
                    const std::vector<std::string>& lines, const char* programName,
                    const CaseInput* cases, const BarTable& bars) {
  // Set before the application exists: the command line never needs a display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQt);
  int argc = 1;
  char* argv[] = {const_cast<char*>(programName), nullptr};
  QGuiApplication application(argc, argv);

  const QStringList missing = MissingFonts();
  if (!missing.isEmpty()) {
    std::cerr << "korvanel-cli: フォント " << missing.join(QStringLiteral("、")).toStdString()
              << " が見つかりません。\n";
    return false;
  }

  ReportDocument document{evaluation, lines, options.inputTitle, NamedFiles(tableFiles),
                          std::nullopt};
  if (cases) {
    document.cases = CaseSectionOf(cases->loads, *cases->standard->standard,
                                   NamedFileOf(*cases->standard), bars);
  }
  document.title = TitleOf(options);
  bool written = true;
  try {
    if (!options.pdfFile.empty()) WritePdf(options.pdfFile, document);
  } catch (const Error& e) {
    std::cerr << e.what() << '\n';
    written = false;
  }
  try {
    if (!options.svgFile.empty())
      WriteSvg(options.svgFile, BuildFigure(evaluation.run, PaintedFigureOptions()));
  } catch (const Error& e) {
    std::cerr << e.what() << '\n';
    written = false;
  }
  return written;
}

}  // namespace korvanel
