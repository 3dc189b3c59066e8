#pragma once

#include <cstddef>
#include <cstdint>

/// Plays one input against the server and against a client, each of which starts in a busy room. Aborts on a fault.
///
/// An input is a run of records: a control byte, a length byte and that many bytes of packet. In the control byte
/// bits 0 and 1 choose the peer, bit 2 makes it connect afresh first, bit 3 lets a second pass, and bit 4 has the
/// client act.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
