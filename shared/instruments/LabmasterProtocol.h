#pragma once

#include <string_view>

namespace lab {

// The two meter models: 0 = Labmaster (1200 baud, query "r"), 1 = Labmaster Ultima (2400 baud,
// query "pw? a\n").
const char* LabmasterQuery(int model);
int LabmasterBaud(int model);

// The most recent reading in the received characters, in watts, or NO_VALUE. The reading is
// the number holding the last decimal point that lies at least five characters before the end
// (so a reply still arriving is not read half-way); the whole number is taken, sign, every
// digit and its exponent. When that point is not part of a number, earlier points are tried;
// when it is part of a number beyond a float (an overrange reply), there is no reading.
float ParseLabmasterReading(std::string_view buffer);

}  // namespace lab
