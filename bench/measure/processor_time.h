#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace korvane {

// The processor time of a whole process, in seconds: its own threads and the driver's, user and system, including
// threads that have already ended. Counted by the kernel in ticks of 10 ms or so.
inline double ProcessorSeconds(pid_t process) {
  // After the name in brackets, which may hold spaces; the times are fields 14 and 15 of the line.
  constexpr int FieldsBeforeTimes = 11;
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string line{std::istreambuf_iterator<char>(file), {}};
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string skipped;
  for (int field = 0; field < FieldsBeforeTimes; ++field) fields >> skipped;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace korvane
