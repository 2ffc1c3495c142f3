// The timing record of a conversion, kept only when "Performance.txt" exists beside the output
// or the document.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx {

/// Opens the record when a "Performance.txt" lies in the output's or the document's folder,
/// and writes the document block.
void OpenPerformanceLog();
/// The current tick count, for LogElapsedTime.
uint32_t StartTimer();
/// Writes one line: the label and the seconds since `start`.
void LogElapsedTime(std::u16string_view label, uint32_t start);
/// Writes the totals since `start` and the PDF's size, closes the record and, with the flag
/// "EnableVLMXPerfLogging", writes the XML record.
void WritePerformanceTotals(uint32_t start);
/// Whether the record is open.
bool IsPerformanceLogOpen();

}  // namespace vlmx
