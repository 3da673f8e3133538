// korvanel-cli: one calculation run from the command line.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/base/errors.h"
#include "calc/base/inputs.h"
#include "calc/base/version.h"
#include "calc/document/case_document.h"
#include "calc/run/calculate.h"
#include "calc/run/report_writer.h"
#include "calc/tables/design_tables.h"
#include "cli/batch_command.h"
#include "cli/cases_json.h"
#include "cli/command_line.h"
#include "cli/json_report.h"
#include "cli/load_cases_run.h"
#include "cli/load_options.h"
#include "cli/pdf_output.h"
#include "cli/search_command.h"
#include "cli/section_options.h"
#include "io/earth_file.h"
#include "io/input_file.h"
#include "io/report_file.h"
#include "records/section_texts.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Past the file size limit a write then fails with EFBIG, and the save says so, instead of the
  // signal ending the program with its temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  const korvanel::TablesLoader loadTables = [argv](const std::filesystem::path& folder) {
    return korvanel::LoadProgramTables(folder, argv[0]);
  };
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "search") return korvanel::SearchCommand(argc - 1, argv + 1, loadTables);
  if (command == "batch") {
    return korvanel::RunBatchCommand(argc - 1, argv + 1, loadTables, argv[0]);
  }
  CLI::App app{"Korvanel: 片持ち鉄筋コンクリート擁壁の検討。計算書を標準出力に書きます。",
               "korvanel-cli"};
  app.footer(
      "コマンド: korvanel-cli batch（多数の擁壁）、korvanel-cli "
      "search（すべての検討がＯＫの最も軽い"
      "擁壁）。それぞれ --help で説明を表示します。");
  korvanel::GivenBoxTexts given;
  korvanel::AddBoxOptions(app, korvanel::kOptionOrder, given);
  std::string tablesFolder;
  std::string outputFile;
  std::string inputsFile;
  bool json = false;
  app.add_option("--inputs", inputsFile,
                 "13の文字列を入力ファイル（JSON）から読む。同時に指定したオプションが優先する")
      ->type_name("FILE");
  korvanel::AddTablesOption(app, tablesFolder);
  app.add_option("--output", outputFile, "計算書を代わりにファイルに CP932・CR LF で書く")
      ->type_name("FILE");
  app.add_flag("--json", json, "計算のすべての値を一つのJSONオブジェクトとして書く");
  bool version = false;
  app.add_flag("--version", version, "プログラムの版を表示する");
  korvanel::DocumentOptions documents;
  korvanel::AddDocumentOptions(app, documents);
  korvanel::LoadOptions loadOptions;
  korvanel::AddLoadOptions(app, loadOptions);
  korvanel::SectionOptions sectionOptions;
  korvanel::AddSectionOptions(app, sectionOptions);
  bool casesDocument = false;
  app.add_flag("--cases", casesDocument, "計算書の代わりに荷重ケース別の検討を書く");
  bool designDocument = false;
  app.add_flag("--document", designDocument,
               "計算書の代わりに設計計算書（総括表、設計条件、荷重ケース、部材、付録）を書く");

  if (const std::optional<int> stop = korvanel::ParseArguments(app, argc, argv)) {
    return *stop;
  }
  for (const auto& [option, file] :
       {std::pair{"--inputs", &inputsFile}, {"--output", &outputFile}}) {
    if (app.count(option) > 0 && file->empty()) {
      return korvanel::UsageError(app, std::string(option) + " のファイル名が空です");
    }
  }
  if (casesDocument && designDocument) {
    return korvanel::UsageError(app, "--cases と --document は同時に指定できません");
  }
  if (const std::optional<int> stop = korvanel::RefuseUnholdableTexts(app, given)) return *stop;
  if (version) {
    if (!korvanel::Print("korvanel-cli " KORVANEL_VERSION "\n")) {
      korvanel::ReportOutputError(errno);
      return korvanel::kFileError;
    }
    return korvanel::kOk;
  }

  korvanel::LoadConditions loads;
  korvanel::LoadTexts sectionTexts;
  try {
    loads = korvanel::ReadLoadOptions(loadOptions);
    sectionTexts = korvanel::PutSectionOptions(sectionOptions);
  } catch (const korvanel::EarthFileError& e) {
    std::cerr << e.what() << '\n';
    return korvanel::kFileError;
  } catch (const korvanel::Error& e) {
    std::cerr << "korvanel-cli: " << e.what() << " (see --help)\n";
    return korvanel::kUsage;
  }

  korvanel::BoxTexts boxTexts;
  bool fileLoads = false;
  if (!inputsFile.empty()) {
    try {
      const korvanel::InputRecord record = korvanel::LoadInputFile(inputsFile);
      boxTexts = record.boxes;
      if (record.title) documents.inputTitle = *record.title;
      // The options given override the file's load conditions one by one.
      fileLoads = !record.loads.empty();
      if (fileLoads) {
        loads = korvanel::ReadLoadOptions(loadOptions, korvanel::ReadLoadTexts(record.loads));
        sectionTexts = korvanel::PutSectionOptions(sectionOptions, record.loads);
      }
    } catch (const korvanel::InputFileError& e) {
      std::cerr << e.what() << '\n';
      return korvanel::kFileError;
    } catch (const korvanel::EarthFileError& e) {
      // The --earth file, read again over the input file's conditions.
      std::cerr << e.what() << '\n';
      return korvanel::kFileError;
    } catch (const korvanel::LoadOptionError& e) {
      std::cerr << "korvanel-cli: " << e.what() << " (see --help)\n";
      return korvanel::kUsage;
    }
  }
  korvanel::PutGivenTexts(given, boxTexts);

  korvanel::DesignTables tables;
  try {
    tables = loadTables(tablesFolder);
  } catch (const korvanel::TableError& e) {
    std::cerr << e.what() << '\n';
    if (json) {
      korvanel::Print(
          korvanel::JsonReport(boxTexts, korvanel::Evaluation{}, {}, std::string(e.what())) + "\n");
    }
    return korvanel::kTableError;
  }

  std::optional<korvanel::CaseInput> caseInput;
  std::optional<korvanel::CaseRequest> caseRequest;
  if (loadOptions.Given() || sectionOptions.Given() || fileLoads || casesDocument ||
      designDocument) {
    caseInput = korvanel::ReadCaseInput(loads, korvanel::StandardFolders(tablesFolder, argv[0]));
    // The texts were checked as they were read.
    caseInput->sections = korvanel::ReadSectionTexts(sectionTexts);
    caseRequest = caseInput->Request();
  }
  korvanel::Evaluation evaluation;
  std::vector<std::string> lines;
  try {
    evaluation = korvanel::Evaluate(boxTexts, tables, caseRequest ? &*caseRequest : nullptr);
    lines = korvanel::ReportLines(evaluation.run, tables.bars);
  } catch (const std::exception& e) {
    std::cerr << "korvanel-cli: 内部エラー: " << e.what() << '\n';
    return korvanel::kInternal;
  }
  const korvanel::CalcResult& result = evaluation.run;

  int status = korvanel::kOk;
  if (result.outcome == korvanel::RunOutcome::Rejected) status = korvanel::kRejected;
  if (result.outcome == korvanel::RunOutcome::Failed) status = korvanel::kFloatError;

  for (const std::string& message : result.messages) std::cerr << message << '\n';
  if (result.error) std::cerr << result.error->text << '\n';
  korvanel::ReportRefusedCases(evaluation, status);

  // The cases with what they were judged from, where they were judged.
  const korvanel::CaseInput* cases = evaluation.cases ? &*caseInput : nullptr;
  // The case document stands where the report would, printed or saved.
  std::vector<std::string> caseLines;
  if (casesDocument && cases) {
    const korvanel::StandardSource source{cases->standard->path.string(), cases->standard->sha256};
    caseLines = korvanel::CaseDocumentLines({result.state, cases->loads, *cases->standard->standard,
                                             source, *evaluation.cases, tables.bars});
  }
  std::vector<korvanel::TableFileDigest> digests;
  if (json || documents.Wanted() || designDocument) {
    try {
      digests = korvanel::TableDigests(tables);
    } catch (const korvanel::Error& e) {
      std::cerr << e.what() << '\n';
      return korvanel::kTableError;
    }
  }
  // The filed document likewise, from the same evaluation.
  std::vector<std::string> documentLines;
  if (designDocument && cases) {
    documentLines = korvanel::DesignDocumentText(
        korvanel::MakeDesignDocumentOf(documents, evaluation, digests, *cases, tables.bars));
  }
  const std::vector<std::string>& shown = casesDocument    ? caseLines
                                          : designDocument ? documentLines
                                                           : lines;

  // The report starts with its header, so no lines means the run stopped before the report.
  // A wall whose cases were refused was not judged: no document of it is written.
  const bool judged = evaluation.casesRefused == korvanel::CasesRefused::None;
  if (!outputFile.empty() && status != korvanel::kRejected && judged && !shown.empty()) {
    try {
      korvanel::SaveReport(outputFile, shown);
    } catch (const korvanel::Error& e) {
      std::cerr << e.what() << '\n';
      status = korvanel::kFileError;
    }
  }

  if (documents.Wanted() && status != korvanel::kRejected && judged &&
      !korvanel::WriteDocuments(documents, evaluation, digests, lines, argv[0], cases,
                                tables.bars)) {
    status = korvanel::kFileError;
  }

  bool printed = true;
  if (json) {
    const std::string object = korvanel::JsonText([&](korvanel::JsonWriter& w) {
      w.BeginObject();
      korvanel::WriteReportMembers(w, boxTexts, evaluation, lines, std::nullopt, digests);
      if (cases) {
        korvanel::WriteCasesMembers(w, cases->loads, *cases->standard, evaluation, tables.bars);
      }
      w.EndObject();
    });
    printed = korvanel::Print(object + "\n");
  } else if (outputFile.empty() && !documents.Wanted() && status != korvanel::kRejected && judged) {
    printed = korvanel::Print(Lines(shown));
  }
  if (!printed) {
    korvanel::ReportOutputError(errno);
    return korvanel::kFileError;
  }
  return status;
}
