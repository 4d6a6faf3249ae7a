// The command line of the driver (with response files named after "@") and
// its main flow: read the options, go to the project folder, read the
// system configuration and the project, run one action.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "console.h"
#include "token_list.h"

namespace vx::slick {

struct DriverSettings {
  TokenList fileArguments;
  int action = 0;
  std::string configurationName;
  std::string outputPath;
  std::string projectFile;
  std::string systemConfigFile;
  bool verbose = false;
  bool echo = false;
  bool time = false;
};

// Hands out the arguments after the program name, each whole; an argument
// that begins with "@" is replaced by the tokens of the file it names.
class CmdLnTokenizer {
 public:
  CmdLnTokenizer(const std::vector<std::string>& args) : args_(args) {}
  // False at the end, or when a response file cannot be read (`Failed`,
  // `FailedReason` the system's words for why: a folder is no response
  // file).
  bool Next(std::string& token);
  bool Failed() const { return failed_; }
  const std::string& FailedFile() const { return failedFile_; }
  const std::string& FailedReason() const { return failedReason_; }

 private:
  bool NextFromFile(std::string& token);

  const std::vector<std::string>& args_;
  size_t nextArgument_ = 1;
  bool inFile_ = false;
  std::ifstream responseFile_;
  std::vector<std::string> pending_;  // tokens of the response-file line last read
  size_t position_ = 0;
  bool failed_ = false;
  std::string failedFile_;
  std::string failedReason_;
};

// Splits one response-file line into tokens.
std::vector<std::string> TokenizeResponseLine(std::string_view line);

// A token that begins with "-", or with "/" and is not an absolute path.
bool IsOption(std::string_view token);

// Reads the whole command line; false when a response file cannot be read
// or a word names nothing (the reason logged).
bool ParseArguments(Console& con, const std::vector<std::string>& args, const std::string& programFolder,
                    DriverSettings& settings);
// False for an option of no known keyword.
bool ParseOption(const std::string& token, const std::string& programFolder, DriverSettings& settings);
// Takes a word that is no option; false (logged) for an empty one.
bool AddArgument(Console& con, const std::string& token, DriverSettings& settings);

// The whole run; the result is the process exit code.
int RunDriver(const std::vector<std::string>& args, const std::string& programFolder, std::ostream& out);

}  // namespace vx::slick
