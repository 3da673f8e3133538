// The search command: options to a search, progress and Ctrl+C on the terminal, the winner as
// text, JSON or an input file.
#include "cli/search_command.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "calc/base/errors.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/run/verdict_display.h"
#include "calc/tables/design_tables.h"
#include "calc/text/number_format.h"
#include "cli/cases_json.h"
#include "cli/json_writer.h"
#include "cli/load_options.h"
#include "cli/section_options.h"
#include "io/input_file.h"
#include "io/standard_file.h"
#include "records/section_texts.h"
#include "search/design_search.h"
#include "search/governing_cases.h"

namespace korvanel {

namespace {

// A count with thin groups of three digits: 6,880,000.
std::string Count(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  // A comma goes in wherever the digits still to come are a multiple of three; i > 0 keeps it off
  // the front. For 6880000 that is before index 1 (six left) and index 4 (three left), giving
  // 6,880,000.
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// What a check's best value was, for the message when no wall passes.
std::string BestValueText(SearchCheck check, const CheckTally& tally) {
  if (check == SearchCheck::Cases) return "";
  const VerdictField* field = FieldOfCheck(check);
  if (!tally.reached || field == nullptr) return "計算がエラーで止まりました";
  const VerdictTexts best = ShowVerdict(*field, tally.best);
  return "最良でも " + best.value + "（" + best.limit + "）";
}

// A check's name as the verdicts show it.
std::string CheckCaption(SearchCheck check) {
  const VerdictField* field = FieldOfCheck(check);
  if (check == SearchCheck::Cases) return "荷重ケース";
  return field != nullptr ? DisplayOf(field->member).caption : "計算エラー";
}

void WriteTexts(JsonWriter& w, const BoxTexts& texts) {
  w.BeginObject();
  for (const char* option : kOptionOrder) {
    w.Key(option).String(texts.at(std::string(BoxOfOption(option)->name)));
  }
  w.EndObject();
}

void WriteArea(JsonWriter& w, const SearchCandidate& c) {
  if (c.twiceArea % 2 == 0) {
    w.Integer(c.twiceArea / 2);
  } else {
    w.Number(c.Area());
  }
}

// The load cases of a search and what they were read from.
struct SearchCases {
  const StandardFile* standard = nullptr;  // null without load conditions
  const LoadConditions* loads = nullptr;
  const BarTable* bars = nullptr;
};

void WriteCaseId(JsonWriter& w, const SearchCases& with, const CaseResults& cases,
                 const std::optional<std::size_t>& index) {
  if (index) {
    w.String(CaseId(*with.standard->standard, cases.cases[*index]));
  } else {
    w.Null();
  }
}

void WriteGoverning(JsonWriter& w, const SearchCases& with, const CaseResults& cases,
                    const GoverningCases& g) {
  const std::pair<const char*, std::optional<std::size_t> GoverningCases::*> checks[] = {
      {"sliding", &GoverningCases::sliding},
      {"overturning", &GoverningCases::overturning},
      {"eccentricity", &GoverningCases::eccentricity},
      {"bearing", &GoverningCases::bearing},
      {"stem", &GoverningCases::stem},
      {"heel", &GoverningCases::heel},
      {"toe", &GoverningCases::toe}};
  w.BeginObject();
  for (const auto& [name, member] : checks) WriteCaseId(w.Key(name), with, cases, g.*member);
  w.EndObject();
}

// A wall's members: its texts, area, B, verdicts and checks, and with load conditions its cases
// (the conditions stand once, at the top), sections and governing cases.
void WriteWallMembers(JsonWriter& w, const RankedWall& wall, const SearchCases& with) {
  WriteTexts(w.Key("best"), wall.texts);
  WriteArea(w.Key("area"), wall.candidate);
  w.Key("B").Integer(wall.candidate.b);
  const Evaluation& e = wall.evaluation;
  WriteVerdicts(w.Key("verdicts"), e);
  WriteChecks(w.Key("checks"), e);
  if (e.cases && with.standard != nullptr) {
    WriteCasesMembers(w, *with.loads, *with.standard, e, *with.bars, false);
    WriteCaseId(w.Key("governingCase"), with, *e.cases, wall.governing.overall);
    WriteGoverning(w.Key("governing"), with, *e.cases, wall.governing);
  }
}

void WriteResult(JsonWriter& w, const SearchResult& result, SearchObjective objective,
                 std::size_t topCount, const SearchCases& with) {
  w.BeginObject();
  w.Key("candidates").Unsigned(result.candidates);
  w.Key("tried").Unsigned(result.tried);
  w.Key("passing").Unsigned(result.passing);
  w.Key("cancelled").Bool(result.cancelled);
  w.Key("objective").String(objective == SearchObjective::Width ? "width" : "area");
  if (result.top.empty()) {
    for (const char* key : {"best", "area", "B", "verdicts", "checks"}) w.Key(key).Null();
  } else {
    WriteWallMembers(w, result.top.front(), with);
  }
  w.Key("top").BeginArray();
  for (std::size_t i = 0; i < result.top.size() && i < topCount; ++i) {
    w.BeginObject();
    WriteWallMembers(w, result.top[i], with);
    w.EndObject();
  }
  w.EndArray();
  if (with.standard != nullptr) WriteLoads(w.Key("loads"), *with.loads, *with.standard);
  w.Key("mostFailed");
  if (result.passing == 0 && result.tried > 0) {
    const SearchCheck check = result.MostFailed();
    const CheckTally& tally = result.TallyOf(check);
    w.BeginObject();
    w.Key("check").String(SearchCheckName(check));
    w.Key("failed").Unsigned(tally.failed);
    w.Key("value").NumberIf(tally.reached && !tally.best.valueless, tally.best.value);
    w.Key("limit").NumberIf(tally.reached, tally.best.limit);
    const CaseTally* failedCase = result.MostFailedCase();
    if (check == SearchCheck::Cases && failedCase != nullptr && with.standard != nullptr) {
      w.Key("case").String(failedCase->Id(*with.standard->standard));
      w.Key("caseCheck").String(CaseFaultName(failedCase->MostFailed()));
    }
    w.EndObject();
  } else {
    w.Null();
  }
  w.EndObject();
}

// The error of a search that could not start, as its one JSON object.
std::string ErrorJson(const char* error) {
  return JsonText([error](JsonWriter& w) {
    w.BeginObject();
    w.Key("error").String(error);
    w.EndObject();
  });
}

std::string AreaText(const SearchCandidate& c) {
  return c.twiceArea % 2 == 0 ? std::to_string(c.twiceArea / 2) : FixedText(Real(c.Area()), 1);
}

std::string ResultText(const SearchResult& result, VerdictScope scope, std::size_t topCount,
                       const SearchCases& with) {
  std::string out;
  const RankedWall& best = result.top.front();
  const SearchCandidate& c = best.candidate;
  out += "最良の断面：面積 " + AreaText(c) + " mm²（" + FixedText(Real(c.Area() / 1.0e6L), 4) +
         " m²）、B " + std::to_string(c.b) + " mm\n ";
  for (const char* option : kOptionOrder) {
    out +=
        std::string(" --") + option + " " + best.texts.at(std::string(BoxOfOption(option)->name));
  }
  out += "\n判定：\n";
  bool beyond = false;
  for (const VerdictField& field : VerdictFields()) {
    if (field.supplementary && !beyond) {
      beyond = true;
      out += std::string("  ") + kBeyondReportCaption + "\n";
    }
    const Verdict& verdict = best.evaluation.verdicts.*field.member;
    const VerdictTexts texts = ShowVerdict(field, verdict, !verdict.ok);
    std::string line = "  " + texts.caption + "　" + texts.state;
    if (texts.ok) line += "　" + texts.value + "（" + texts.limit + "）";
    out += line + "\n";
  }
  if (best.evaluation.cases && with.standard != nullptr) {
    const Standard& standard = *with.standard->standard;
    const CaseResults& cases = *best.evaluation.cases;
    out += "  荷重ケース（" + standard.title + "）\n";
    for (const CaseResult& r : cases.cases) {
      out += "    " + CaseName(standard, r) + "　" + StateText(r.ok) + "\n";
    }
    if (const std::optional<std::size_t> governing = best.governing.overall) {
      out += "    支配ケース　" + CaseName(standard, cases.cases[*governing]) + "\n";
    }
    for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
      const std::optional<MemberDesign>& design = cases.sections[m];
      if (!design) continue;
      const auto member = static_cast<SectionMember>(m);
      out += std::string("    配筋　") + MemberName(member) + "　";
      out += design->bars ? std::string(kDeformedBars[design->bars->tension.bar].name) + "@" +
                                Shortest(design->bars->tension.pitch)
                          : std::string("―");
      out += "\n";
    }
  }
  // Judged by the report's verdicts alone, `all` is the report's verdict.
  const char* overall = scope == VerdictScope::ReportChecks && !best.evaluation.cases
                            ? kReportVerdictCaption
                            : kOverallCaption;
  out += std::string("  ") + overall + "　" + StateText(best.evaluation.overall) + "\n";
  if (topCount > 0) {
    out += "上位 " + std::to_string(std::min(topCount, result.top.size())) + " 件：\n";
    out += "   #     面積 mm²       B      L1      L2      t2      t3\n";
    for (std::size_t i = 0; i < result.top.size() && i < topCount; ++i) {
      const SearchCandidate& w = result.top[i].candidate;
      out += FormatText(std::to_string(i + 1), 4) + FormatText(AreaText(w), 13) +
             FormatText(std::to_string(w.b), 8) + FormatText(std::to_string(w.l1), 8) +
             FormatText(std::to_string(w.l2), 8) + FormatText(std::to_string(w.t2), 8) +
             FormatText(std::to_string(w.t3), 8) + "\n";
    }
  }
  return out;
}

// Turns SIGINT into the search's cancel flag: the signal is blocked in every thread, and one
// thread waits for it.
class InterruptWatch {
 public:
  // Must be built before the search starts its threads: a new thread inherits the signal mask, and
  // one that left SIGINT unblocked could receive it and end the program. The flag passed in has to
  // outlive this object.
  explicit InterruptWatch(std::atomic<bool>& cancel) {
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    pthread_sigmask(SIG_BLOCK, &set_, nullptr);
    // Started after the signal is blocked and set_ is filled, because the thread waits on that
    // set. It takes one signal and ends.
    watcher_ = std::thread([this, &cancel] {
      int signal = 0;
      sigwait(&set_, &signal);
      // The destructor wakes the thread with the same signal, so done_ tells that wake-up from a
      // real Ctrl+C.
      if (!done_) cancel = true;
    });
  }
  ~InterruptWatch() {
    // The order matters: done_ is set before the signal is sent, or the wake-up would count as a
    // cancel, and the join comes last so that the thread is gone before the members it uses.
    done_ = true;
    pthread_kill(watcher_.native_handle(), SIGINT);
    watcher_.join();
  }
  // Copying is ruled out because the thread holds a pointer to this very object.
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

 private:
  sigset_t set_;
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

// One line of progress on the terminal, written over itself.
class ProgressLine {
 public:
  void Show(const SearchProgress& p) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double rate = seconds > 0.0 ? static_cast<double>(p.done) / seconds : 0.0;
    std::string line =
        "\r" + FixedText(Real(100.0L * p.done / std::max<std::uint64_t>(p.total, 1)), 1) +
        "%  毎秒 " + FixedText(Real(static_cast<long double>(rate) / 1.0e6L), 2) + " 百万件  ";
    line += p.best ? "暫定の最良：面積 " + AreaText(*p.best) + " mm²、B " +
                         std::to_string(p.best->b) + " mm"
                   : std::string("合格する断面はまだありません");
    line += "\033[K";
    std::cerr << line << std::flush;
    shown_ = true;
  }
  void Clear() {
    if (shown_) std::cerr << "\r\033[K" << std::flush;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool shown_ = false;
};

// What the winner was judged under, as an input file keeps it: the load conditions and section
// inputs given, and the arrangement the cases adopted for each member the default chose, so that
// the file opens to the same sections.
LoadTexts SavedCaseTexts(const LoadOptions& loadOptions, const LoadTexts& sectionTexts,
                         const Evaluation& winner) {
  LoadTexts texts = LoadOptionTexts(loadOptions);
  texts.insert(sectionTexts.begin(), sectionTexts.end());
  if (!winner.cases) return texts;
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::optional<MemberDesign>& design = winner.cases->sections[m];
    if (!design || !design->bars || !design->chosen) continue;
    const std::string member = MemberKey(static_cast<SectionMember>(m));
    texts[member + "Bar"] = kDeformedBars[design->bars->tension.bar].name;
    texts[member + "Pitch"] = Shortest(design->bars->tension.pitch);
  }
  return texts;
}

}  // namespace

int SearchCommand(int argc, char** argv, const TablesLoader& loadTables) {
  // From the start, so that Ctrl+C while the grid is checked still ends in the best so far.
  std::atomic<bool> cancel{false};
  InterruptWatch interrupt(cancel);
  CLI::App app{
      "L1、L2、t2、t3 の格子から、すべての検討（荷重条件を与えると各荷重ケースも）を満たす"
      "コンクリート量最小の擁壁を探します",
      "korvanel-cli search"};
  GivenBoxTexts fixedTexts;
  AddBoxOptions(app, kFixedOptions, fixedTexts);
  std::map<std::string, std::optional<std::string>> ranges;
  const std::map<std::string, std::string> rangeHelp = {
      {"l1", "かかとの長さ L1、最小:最大:刻み または一つの値、mm（既定 0:6000:50）"},
      {"l2", "つま先の長さ L2、最小:最大:刻み または一つの値、mm（既定 0:4000:50）"},
      {"t2", "壁版の基部の厚さ t2、mm（既定 T1:1500:50、t1 から上）"},
      {"t3", "基礎スラブの厚さ t3、mm（既定 200:1500:50）"},
  };
  for (const char* option : kSearchedOptions) {
    app.add_option(std::string("--") + option, ranges[option], rangeHelp.at(option))
        ->type_name("RANGE");
  }
  bool reportChecks = false;
  std::string objective = "area";
  std::size_t top = 5;
  unsigned jobs = 0;
  bool json = false;
  std::string saveFile;
  std::string tablesFolder;
  app.add_flag("--report-checks", reportChecks,
               "計算書の判定だけで判定する（計算書外の検討を含めない）");
  app.add_option("--objective", objective, "area：コンクリート断面積が最小、width：底版幅 B が最小")
      ->check(CLI::IsMember({"area", "width"}).description(""))
      ->type_name("area|width");
  app.add_option("--top", top, "最良の断面を何件示すか（0 から 1000、既定 5）")
      ->check(CLI::Range(std::size_t{0}, std::size_t{1000}).description(""))
      ->type_name("N");
  app.add_option("--jobs", jobs, "並列に動かす数（1 から 4096、既定：コアごとに一つ）")
      ->check(CLI::Range(1u, 4096u).description(""))
      ->type_name("N");
  app.add_flag("--json", json, "文章の代わりに JSON オブジェクトを一つ出力する");
  app.add_option("--save", saveFile, "最良の断面を入力ファイルに保存する")->type_name("FILE");
  AddTablesOption(app, tablesFolder);
  LoadOptions loadOptions;
  AddLoadOptions(app, loadOptions);
  SectionOptions sectionOptions;
  AddSectionOptions(app, sectionOptions);

  if (const std::optional<int> stop = ParseArguments(app, argc, argv)) {
    return *stop;
  }

  LoadConditions loads;
  LoadTexts sectionTexts;
  SectionInputs sections;
  try {
    loads = ReadLoadOptions(loadOptions);
    sectionTexts = PutSectionOptions(sectionOptions);
    sections = ReadSectionTexts(sectionTexts);
  } catch (const Error& e) {
    std::cerr << "korvanel-cli search: " << e.what() << "（--help を参照）\n";
    return kUsage;
  }
  // A --tables folder of the user's is looked in first; the shipped standards stay available.
  std::optional<StandardFile> standard;
  if (loadOptions.Given() || sectionOptions.Given()) {
    const std::vector<std::filesystem::path> folders = StandardFolders(tablesFolder, argv[0]);
    try {
      standard = LoadStandard(loads.standard, folders);
    } catch (const StandardError& e) {
      std::cerr << e.what() << '\n';
      if (json) Print(ErrorJson(e.what()) + "\n");
      return kTableError;
    }
  }

  if (standard) {
    // The section inputs as far as they do not depend on the thicknesses searched.
    const std::vector<std::string> failed = SectionRefusals(sections, *standard->standard, {});
    if (!failed.empty()) {
      std::cerr << "korvanel-cli search: " << failed.front() << "（--help を参照）\n";
      return kUsage;
    }
  }

  SearchRequest request;
  try {
    BoxTexts fixed;
    PutGivenTexts(fixedTexts, fixed);
    request = DefaultSearchRequest(fixed);
    for (const char* option : kSearchedOptions) {
      if (!ranges[option]) continue;
      RangeOf(request, option) = ParseSearchRange(*ranges[option], option);
    }
    request.scope = reportChecks ? VerdictScope::ReportChecks : VerdictScope::Everything;
    request.objective = objective == "width" ? SearchObjective::Width : SearchObjective::Area;
    request.top = top;
    if (standard) request.loads = SearchLoads{loads, *standard->standard, sections};
    CheckSearchRequest(request, &cancel);
  } catch (const SearchError& e) {
    std::cerr << "korvanel-cli search: " << e.what() << "（--help を参照）\n";
    return kUsage;
  }

  DesignTables tables;
  try {
    tables = loadTables(tablesFolder);
  } catch (const TableError& e) {
    std::cerr << e.what() << '\n';
    if (json) Print(ErrorJson(e.what()) + "\n");
    return kTableError;
  }

  SearchResult result;
  try {
    SearchControl control;
    control.jobs = jobs;
    control.cancel = &cancel;
    ProgressLine progress;
    if (::isatty(STDERR_FILENO)) {
      control.progress = [&progress](const SearchProgress& p) { progress.Show(p); };
    }
    result = RunSearch(request, tables, control);
    progress.Clear();
  } catch (const std::exception& e) {
    std::cerr << "korvanel-cli search: 内部エラー：" << e.what() << '\n';
    return kInternal;
  }

  int status = result.top.empty() ? kRejected : kOk;
  if (result.cancelled) {
    status = kInterrupted;
    std::cerr << "korvanel-cli search: 中断しました（" << Count(result.candidates)
              << " 件の候補のうち " << Count(result.tried) << " 件を調べました）。"
              << (result.top.empty() ? "合格した断面はまだありません"
                                     : "ここまでの最良の断面を示します")
              << (saveFile.empty() ? "" : "。何も保存していません") << "。\n";
  } else if (result.top.empty()) {
    const SearchCheck check = result.MostFailed();
    const CheckTally& tally = result.TallyOf(check);
    const CaseTally* failedCase = result.MostFailedCase();
    std::string what =
        CheckCaption(check) + "（" + Count(tally.failed) + " 件）：" + BestValueText(check, tally);
    if (check == SearchCheck::Cases && failedCase != nullptr && standard) {
      const CaseFault fault = failedCase->MostFailed();
      what = "荷重ケース「" + failedCase->Name(*standard->standard) + "」（" +
             Count(failedCase->failed) + " 件）：最も多くは" + CaseFaultCaption(fault) + "（" +
             Count(failedCase->FailedBy(fault)) + " 件）";
    }
    std::cerr << "korvanel-cli search: " << Count(result.candidates)
              << " 件の候補に合格する断面はありません。最も多く満たさなかった検討は " << what
              << "\n";
  }

  if (status == kOk && !saveFile.empty()) {
    try {
      const RankedWall& best = result.top.front();
      LoadTexts texts;
      if (standard) texts = SavedCaseTexts(loadOptions, sectionTexts, best.evaluation);
      SaveInputFile(saveFile, InputRecord{best.texts, std::nullopt, std::nullopt, texts});
    } catch (const Error& e) {
      std::cerr << e.what() << '\n';
      status = kFileError;
    }
  }

  const SearchCases with{standard ? &*standard : nullptr, &loads, &tables.bars};
  std::string out;
  if (json) {
    out = JsonText([&](JsonWriter& w) { WriteResult(w, result, request.objective, top, with); }) +
          "\n";
  } else {
    out = "候補 " + Count(result.candidates) + " 件、" +
          (result.cancelled ? "調べた " + Count(result.tried) + " 件、" : std::string()) + "合格 " +
          Count(result.passing) + " 件\n";
    if (!result.top.empty()) out += ResultText(result, request.scope, top, with);
  }
  if (!Print(out)) {
    ReportOutputError(errno);
    return kFileError;
  }
  return status;
}

}  // namespace korvanel
