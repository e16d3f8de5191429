#ifndef INTERNAL_LIBANALYSIS_LIBCHECK_H_
#define INTERNAL_LIBANALYSIS_LIBCHECK_H_

// The library readiness report: whether one library holds everything the
// conversion needs (convertible clock-gate flavours, a MUX2, registers with a
// single D pin, inverters, buffers and AND2/OR2 gates).

#include <string>
#include <vector>

#include "internal/liberty/db.h"
#include "internal/libanalysis/config.h"

namespace libanalysis {

// CGTypeInfo is one clock-gate flavour of a library. Supported, Reason and
// Sample come from its first cells; the pin lists from the last cell that
// has pins of that role, Missing from the last cell that lacks a role.
struct CGTypeInfo {
  std::string Type;  // clock_gating_integrated_cell, or "(no clock_gating_integrated_cell)"
  int Count = 0;
  std::vector<std::string> Sample;  // the first 3 cell names
  bool Supported = false;
  std::string Reason;
  std::string ClockPins;
  std::string EnablePins;
  std::string OutPins;
  std::string TestPins;
  std::string Missing;  // "clock", "enable", "output" joined with ","
};

// FlopInfo counts a library's registers. Compound holds at most 6 labels of
// registers without a usable D or Q, in database order.
struct FlopInfo {
  int Count = 0;
  int WithQ = 0;
  int QNOnly = 0;
  std::vector<std::string> Compound;
};

// LibReport is what one library offers the conversion.
struct LibReport {
  std::string Lib;  // the database's files joined with " "
  int Cells = 0;
  std::vector<CGTypeInfo> CG;  // sorted by Type
  int CGTota = 0;
  std::string Mux;     // "NAME (FOOTPRINT) A0/A1/S/X", empty when none
  std::string MuxErr;  // why no MUX2 was chosen, empty when one was
  std::string Inv;     // "NAME (FOOTPRINT) IN->OUT", may be empty
  std::string Buf;     // same form, may be empty
  std::vector<std::string> Clock;  // up to 6 inverters and buffers
  std::vector<std::string> Ties;   // up to 4 tie cell names
  std::vector<std::string> Gates;  // up to 4 "NAME (and2|or2)"
  FlopInfo Flops;
  int Latches = 0;

  // Verdict is the one-line readiness verdict; it begins with "READY" exactly
  // when the library can be used.
  std::string Verdict() const;

  // Write appends the report to out, ending with the verdict line; verbose
  // adds the register labels and the clock, tie and AND2/OR2 cell lines.
  void Write(std::string& out, bool verbose) const;
};

// Analyze builds the report of db with the settings cfg (it reads FlopPrefix
// and MuxCell). It never fails: every problem is part of the report.
LibReport Analyze(const liberty::DB& db, const Config& cfg);

}  // namespace libanalysis

#endif  // INTERNAL_LIBANALYSIS_LIBCHECK_H_
