// `korvanel-cli search` as a user runs it: exit statuses, the JSON object, the saved input file,
// and Ctrl+C.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cases/load_cases.h"
#include "cli/cli_process.h"
#include "io/input_file.h"
#include "recording_host.h"
#include "search/design_search.h"
#include "search/governing_cases.h"
#include "search/search_request.h"
#include "shipped_standard.h"
#include "temp_folder.h"

namespace korvanel {
namespace {

namespace fs = std::filesystem;

// The output read back with numbers as long doubles, which hold the extended values written.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, long double>;

// Runs `korvanel-cli search ARGS`.
RunResult RunSearchCli(const Args& args) {
  Args all = {"search"};
  all.insert(all.end(), args.begin(), args.end());
  return RunCli(all);
}

Json ParseJson(const RunResult& run) {
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "not one line of JSON";
  Json json = Json::parse(run.out, nullptr, false);
  EXPECT_TRUE(json.is_object()) << run.out;
  return json;
}

// A grid of 315 walls of which some pass: the ranges of L1, L2, t2 and t3 in the order of
// kSearchedOptions, and the same as options.
constexpr std::array<std::string_view, 4> kSmallRanges = {"0:3000:500", "0:2000:500", "250:450:100",
                                                          "200:600:200"};

Args SmallGridArgs() {
  Args args;
  for (std::size_t i = 0; i < kSearchedOptions.size(); ++i) {
    args.push_back("--" + std::string(kSearchedOptions[i]));
    args.emplace_back(kSmallRanges[i]);
  }
  return args;
}

const Args kSmallGrid = SmallGridArgs();

Args With(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(SearchCliTest, ExitStatuses) {
  struct Case {
    const char* name;
    Args args;
    int status;
    const char* err;  // a part of standard error
  } cases[] = {
      {"a wall passes", kSmallGrid, 0, ""},
      {"no wall passes", With(kSmallGrid, {"--mu", "0.10"}), 1,
       "315 件の候補に合格する断面はありません。最も多く満たさなかった検討は 滑動に対する検討（315 "
       "件）：最良でも Ｆ＝0.560（＞1.5）"},
      {"a range below the box's check",
       {"--t3", "100:500:50"},
       64,
       "--t3 100:500:50：100 が欄の検査を満たしません"},
      {"MIN above MAX", {"--l1", "500:100:50"}, 64, "--l1 500:100:50：最小が最大を超えています"},
      {"a step of 0", {"--l2", "0:100:0"}, 64, "--l2 0:100:0：刻みに0は使えません"},
      {"a range no box could hold", {"--t2", "300:12000:100"}, 64, "--t2 300:12000:100"},
      {"a grid too large to finish",
       {"--l1", "0:9999:1", "--l2", "0:9999:1", "--t2", "250:5000:1", "--t3", "200:5000:1"},
       64,
       "2280955100000000 通り"},
      {"a fixed value out of range", {"--hd", "400"}, 64, "--hd \"400\"：Hdに500以上"},
      {"a fixed text no box could hold",
       {"--mu", "0.4x"},
       64,
       "--mu \"0.4x\"：μ の欄に入らない値です"},
      {"an unknown objective", {"--objective", "volume"}, 64, "--objective"},
      {"too long a list", {"--top", "1001"}, 64, "--top"},
      {"no workers", {"--jobs", "0"}, 64, "--jobs"},
      {"an option of the report only", {"--output", "x.txt"}, 64, "--output"},
      {"no tables", With(kSmallGrid, {"--tables", "/nonexistent"}), 3, "at.txt file not found."},
      {"a load condition out of range", With(kSmallGrid, {"--surcharge", "200"}), 64,
       "korvanel-cli search: 載荷重qに0以上100以下を入力してください。"},
      {"a load option that is no number", {"--zone-factor", "abc"}, 64, "--zone-factor"},
      {"no such standard", With(kSmallGrid, {"--standard", "/nonexistent.json"}), 3,
       "/nonexistent.json"},
      {"no wall passes every case", With(kSmallGrid, {"--mu", "0.6", "--fence-load", "30"}), 1,
       "最も多く満たさなかった検討は 荷重ケース「常時」（141 件）：最も多くは滑動"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunSearchCli(c.args);
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.name << "\n" << run.err;
    if (c.status == 0) {
      EXPECT_EQ(run.err, "") << c.name;
    }
    if (c.status == 64) {
      EXPECT_EQ(run.out, "") << c.name;
    }
  }
}

TEST(SearchCliTest, JsonHoldsTheCountsTheWinnerAndTheBestList) {
  const RunResult run = RunSearchCli(With(kSmallGrid, {"--json", "--top", "3", "--c", "5"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json j = ParseJson(run);
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"candidates", "tried", "passing", "cancelled",
                                            "objective", "best", "area", "B", "verdicts", "checks",
                                            "top", "mostFailed"}));

  SearchRequest request = DefaultSearchRequest({{"me_c", "5"}});
  ParseSearchRanges(request, kSmallRanges);
  request.top = 3;
  const SearchResult expected = RunSearch(request, ShippedTables());
  EXPECT_EQ(j["candidates"], 315);
  EXPECT_EQ(j["tried"], 315);
  EXPECT_EQ(j["passing"], expected.passing);
  EXPECT_EQ(j["cancelled"], false);
  EXPECT_EQ(j["objective"], "area");
  ASSERT_EQ(j["top"].size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const RankedWall& wall = expected.top[i];
    const Json& entry = j["top"][i];
    EXPECT_EQ(entry["area"], wall.candidate.Area()) << i;
    EXPECT_EQ(entry["B"], wall.candidate.b) << i;
    EXPECT_EQ(entry["best"].size(), 13u);
    for (const auto& [option, text] : entry["best"].items()) {
      EXPECT_EQ(text, wall.texts.at(std::string(BoxOfOption(option)->name))) << option;
    }
    for (const VerdictField& field : VerdictFields()) {
      const Verdict& verdict = wall.evaluation.verdicts.*field.member;
      if (!verdict.ok) {  // a part the wall does not have
        EXPECT_TRUE(entry["verdicts"][field.name].is_null()) << field.name;
        EXPECT_TRUE(entry["checks"][field.name].is_null()) << field.name;
        continue;
      }
      EXPECT_EQ(entry["verdicts"][field.name], *verdict.ok ? "OK" : "NG");
      EXPECT_EQ(entry["checks"][field.name]["value"].get<long double>(), verdict.value.value());
      EXPECT_EQ(entry["checks"][field.name]["limit"].get<long double>(), verdict.limit.value());
    }
    EXPECT_EQ(entry["verdicts"]["all"], "OK");
  }
  for (const char* key : {"best", "area", "B", "verdicts", "checks"}) {
    EXPECT_EQ(j[key], j["top"][0][key]) << key;
  }
  EXPECT_EQ(j["best"]["c"], "5");
  EXPECT_TRUE(j["mostFailed"].is_null());

  // No list, the winner all the same.
  const Json none = ParseJson(RunSearchCli(With(kSmallGrid, {"--json", "--top", "0", "--c", "5"})));
  EXPECT_EQ(none["top"], Json::array());
  EXPECT_EQ(none["best"], j["best"]);
}

// With load conditions the winner carries its cases, their verdict in `all` and the case that
// governs each check; the conditions stand once, at the top.
TEST(SearchCliTest, JsonWithLoadConditionsHoldsTheCasesOfEachWall) {
  const Args loads = {"--mu", "0.6", "--seismic", "--surcharge", "10"};
  const RunResult run = RunSearchCli(With(With(kSmallGrid, loads), {"--json", "--top", "2"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json j = ParseJson(run);
  EXPECT_EQ(j["loads"]["standard"], "residential");
  EXPECT_EQ(j["loads"]["seismic"], true);
  EXPECT_EQ(j["loads"]["surcharge"], 10);

  SearchRequest request = DefaultSearchRequest({{"me_myu", "0.6"}});
  ParseSearchRanges(request, kSmallRanges);
  LoadConditions conditions;
  conditions.seismic = true;
  conditions.surcharge = 10.0L;
  request.loads = SearchLoads{conditions, ShippedStandard("residential"), {}};
  request.top = 2;
  const SearchResult expected = RunSearch(request, ShippedTables());
  EXPECT_EQ(j["passing"], expected.passing);
  ASSERT_EQ(j["top"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const RankedWall& wall = expected.top[i];
    const Json& entry = j["top"][i];
    EXPECT_TRUE(entry.find("loads") == entry.end());
    ASSERT_EQ(entry["cases"].size(), wall.evaluation.cases->cases.size());
    EXPECT_EQ(entry["cases"][0]["id"], "normal");
    EXPECT_EQ(entry["verdicts"]["cases"], "OK");
    EXPECT_EQ(entry["verdicts"]["all"], "OK");
    const GoverningCases g = GoverningCasesOf(*wall.evaluation.cases);
    const auto id = [&](const std::optional<std::size_t>& index) {
      return CaseId(request.loads->standard, wall.evaluation.cases->cases.at(index.value()));
    };
    EXPECT_EQ(entry["governingCase"], id(g.overall));
    EXPECT_EQ(entry["governing"]["sliding"], id(g.sliding));
    EXPECT_EQ(entry["governing"]["stem"], id(g.stem));
    EXPECT_TRUE(entry["governing"]["overturning"].is_string());
  }
  EXPECT_EQ(j["cases"], j["top"][0]["cases"]);
  EXPECT_EQ(j["governingCase"], j["top"][0]["governingCase"]);

  const RunResult none =
      RunSearchCli(With(kSmallGrid, {"--json", "--mu", "0.6", "--fence-load", "30"}));
  EXPECT_EQ(none.status, 1);
  const Json most = ParseJson(none)["mostFailed"];
  EXPECT_EQ(most["check"], "cases");
  EXPECT_EQ(most["case"], "normal");
  EXPECT_EQ(most["caseCheck"], "sliding");
  EXPECT_TRUE(most["value"].is_null());
}

TEST(SearchCliTest, JsonWhenNoWallPasses) {
  const RunResult run = RunSearchCli(With(kSmallGrid, {"--json", "--mu", "0.10"}));
  EXPECT_EQ(run.status, 1);
  const Json j = ParseJson(run);
  EXPECT_EQ(j["passing"], 0);
  EXPECT_TRUE(j["best"].is_null());
  EXPECT_TRUE(j["area"].is_null());
  EXPECT_TRUE(j["verdicts"].is_null());
  EXPECT_EQ(j["top"], Json::array());
  EXPECT_EQ(j["mostFailed"]["check"], "sliding");
  EXPECT_EQ(j["mostFailed"]["failed"], 315);
  EXPECT_EQ(j["mostFailed"]["value"].get<long double>(), 0.56L);
  EXPECT_EQ(j["mostFailed"]["limit"].get<long double>(), 1.5L);
}

TEST(SearchCliTest, AnEmptyTextAfterTheEqualsSignIsTheBoxsText) {
  // "--mu=" is the empty text, not a name for the next argument.
  const RunResult run = RunSearchCli(With(kSmallGrid, {"--json", "--mu=", "--c=5"}));
  EXPECT_EQ(run.status, 0) << run.err;
  const Json j = ParseJson(run);
  EXPECT_EQ(j["best"]["mu"], "");
  EXPECT_EQ(j["best"]["c"], "5");
}

TEST(SearchCliTest, TheOutputIsTheSameForAnyNumberOfWorkers) {
  const RunResult one = RunSearchCli(With(kSmallGrid, {"--jobs", "1", "--top", "10"}));
  const RunResult many = RunSearchCli(With(kSmallGrid, {"--jobs", "7", "--top", "10"}));
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, many.out);
  EXPECT_EQ(one.out.rfind("候補 315 件、合格 ", 0), 0u) << one.out;
  EXPECT_NE(one.out.find("\n最良の断面：面積 "), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("\n  滑動に対する検討　ＯＫ　Ｆ＝"), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("\n  総合判定　ＯＫ\n"), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("\n上位 10 件：\n"), std::string::npos) << one.out;
}

TEST(SearchCliTest, SaveWritesTheWinnerAsAnInputFile) {
  TempFolder folder;
  const fs::path file = folder / "winner.json";
  const RunResult run =
      RunSearchCli(With(kSmallGrid, {"--json", "--save", file.string(), "--objective", "width"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json j = ParseJson(run);
  const InputRecord saved = LoadInputFile(file);
  for (const auto& [option, text] : j["best"].items()) {
    EXPECT_EQ(saved.boxes.at(std::string(BoxOfOption(option)->name)), text) << option;
  }
  EXPECT_EQ(ReadBytes(file), InputFileText(saved.boxes, std::nullopt));

  const RunResult unwritable =
      RunSearchCli(With(kSmallGrid, {"--save", (folder / "no" / "such.json").string()}));
  EXPECT_EQ(unwritable.status, 4);
  EXPECT_NE(unwritable.err.find("を作成できません"), std::string::npos) << unwritable.err;
  EXPECT_NE(unwritable.out.find("最良の断面："), std::string::npos);

  const RunResult none =
      RunSearchCli(With(kSmallGrid, {"--mu", "0.10", "--save", (folder / "none.json").string()}));
  EXPECT_EQ(none.status, 1);
  EXPECT_FALSE(fs::exists(folder / "none.json"));
}

// With load conditions the file keeps them, the section inputs as given and the arrangement the
// cases adopted for each member the default chose: opened, it gives the winner's cases and
// sections again, each member's bars now given.
TEST(SearchCliTest, SaveKeepsTheCasesAndTheAdoptedBars) {
  TempFolder folder;
  const fs::path file = folder / "winner.json";
  const Args given = {
      "--mu", "0.6",        "--seismic", "--surcharge", "10",  "--surcharge-in-seismic",
      "yes",  "--concrete", "24",        "--heel-bar",  "D19", "--heel-pitch",
      "150.0"};
  const RunResult run =
      RunSearchCli(With(With(kSmallGrid, given), {"--json", "--save", file.string()}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json j = ParseJson(run);
  const Json& sections = j["sections"];
  EXPECT_EQ(sections["stem"]["chosen"], true);
  EXPECT_EQ(sections["heel"]["chosen"], false);
  const InputRecord saved = LoadInputFile(file);
  const auto pitch = [&](const char* member) { return Json(sections[member]["pitch"]).dump(); };
  EXPECT_EQ(saved.loads, (LoadTexts{{"surcharge", "10"},
                                    {"seismic", "true"},
                                    {"surchargeInSeismic", "true"},
                                    {"concrete", "24"},
                                    {"heelBar", "D19"},
                                    {"heelPitch", "150.0"},
                                    {"stemBar", sections["stem"]["bar"]},
                                    {"stemPitch", pitch("stem")},
                                    {"toeBar", sections["toe"]["bar"]},
                                    {"toePitch", pitch("toe")}}));
  const RunResult opened = RunCli({"--inputs", file.string(), "--json"});
  ASSERT_EQ(opened.status, 0) << opened.err;
  const Json reopened = ParseJson(opened);
  EXPECT_EQ(reopened["loads"], j["loads"]);
  EXPECT_EQ(reopened["cases"], j["cases"]);
  for (const char* member : {"stem", "heel", "toe"}) {
    Json expected = sections[member];
    expected["chosen"] = false;
    EXPECT_EQ(reopened["sections"][member], expected) << member;
  }
}

// A search run with standard error on a terminal, so that it shows its progress, interrupted
// once its first progress line has come.
struct InterruptedRun {
  RunResult run;
  bool progressSeen = false;
  std::chrono::steady_clock::duration afterInterrupt{};  // from SIGINT to the end
};

// Reads what the terminal holds until `done` says so, the program has ended or the time is up.
template <class Done>
void ReadTerminal(int fd, std::string& text, Done done, std::chrono::seconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (!done(text) && std::chrono::steady_clock::now() < until) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // EIO once the program has closed the terminal
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

InterruptedRun RunSearchUntilProgress(const Args& args) {
  TempFolder streams;
  const std::string outPath = (streams / "stdout").string();
  std::vector<std::string> argvText = {KORVANEL_CLI, "search"};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& text : argvText) argv.push_back(text.data());
  argv.push_back(nullptr);
  int terminal = -1, errorSide = -1;
  if (::openpty(&terminal, &errorSide, nullptr, nullptr, nullptr) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const int outFd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int inFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::dup2(inFd, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errorSide, 2) < 0) ::_exit(126);
    ::close(terminal);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(errorSide);
  ::close(outFd);
  ::close(inFd);
  InterruptedRun result;
  std::string err;
  // The progress line: the share done, then the rate.
  ReadTerminal(
      terminal, err, [](const std::string& text) { return text.find("% ") != std::string::npos; },
      std::chrono::seconds(60));
  result.progressSeen = err.find("% ") != std::string::npos;
  const auto interrupted = std::chrono::steady_clock::now();
  ::kill(pid, SIGINT);
  ReadTerminal(
      terminal, err, [](const std::string&) { return false; }, std::chrono::seconds(60));
  int wstatus = 0;
  while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  result.afterInterrupt = std::chrono::steady_clock::now() - interrupted;
  ::close(terminal);
  result.run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  result.run.out = ReadBytes(outPath);
  result.run.err = err;
  return result;
}

TEST(SearchCliTest, InterruptStopsAtOnceWithTheBestSoFar) {
  // More than a billion walls: only the interrupt ends this search.
  const InterruptedRun interrupted =
      RunSearchUntilProgress({"--l1", "0:9999:7", "--l2", "0:9999:7", "--json", "--jobs", "2"});
  const RunResult& run = interrupted.run;
  EXPECT_TRUE(interrupted.progressSeen) << run.err;
  EXPECT_NE(run.err.find("毎秒 "), std::string::npos) << run.err;
  EXPECT_EQ(run.status, 130) << run.err;
  EXPECT_NE(run.err.find("korvanel-cli search: 中断しました（"), std::string::npos) << run.err;
  const Json j = ParseJson(run);
  EXPECT_EQ(j["cancelled"], true);
  EXPECT_LT(j["tried"].get<std::uint64_t>(), j["candidates"].get<std::uint64_t>());
  // What passed so far is shown.
  EXPECT_EQ(j["best"].is_null(), j["passing"] == 0);
  EXPECT_EQ(j["top"].empty(), j["passing"] == 0);
  EXPECT_LT(interrupted.afterInterrupt, std::chrono::seconds(10));
}

}  // namespace
}  // namespace korvanel
