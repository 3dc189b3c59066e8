#pragma once

#include "synth/signal.hpp"

#include <filesystem>

namespace synth {

/// Writes channels of equal length as a 16-bit WAV file. Throws std::runtime_error if it cannot.
void writeWav(const std::filesystem::path& path, const std::vector<Samples>& channels);

} // namespace synth
