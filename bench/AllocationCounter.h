#pragma once

namespace Bench {

// Every operator new of the benchmark binary so far, so a measured loop can report its own.
long Allocations();
// The bytes those allocations asked for.
long AllocatedBytes();

} // namespace Bench
