"""The soak's memory rule: does the game's resident set keep growing after its warm-up?

A single sample says little: a level load, a burst of allocations, AddressSanitizer's quarantine of
freed blocks (which fills up to its cap and then holds) and its allocator caches all raise the
resident set for a while. So the rule looks at medians of whole stretches of the run: the part after
the warm-up is cut into equal stretches, and memory keeps growing only when each stretch's median is
above the one before and the last lies well above the first. Plateaus, single spikes and a quarantine
that filled up early pass; a leak of a few bytes a frame, or a list that gains an entry each frame,
climbs through every stretch and fails.
"""

import statistics
from pathlib import Path

WARM_UP = 0.4  # of the run: start-up, the first level load, caches and the quarantine filling
STRETCHES = 4
# The rise that counts, from the first stretch to the last: above 8 MB and above a tenth of the first
# stretch (which rules under the sanitizers, at some 300 MB), the noise of a run many times over.
MIN_RISE_KB = 8 * 1024
MIN_RISE_SHARE = 0.10


def resident_kb(pid: int):
    """VmRSS of a running process in kB, or None once it has gone."""
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except (OSError, ValueError, IndexError):
        return None
    return None


def growth(samples):
    """`samples` are (seconds, kB) pairs in order; a sentence when memory kept growing, else None."""
    if len(samples) < 2:
        return None
    start = samples[0][0] + WARM_UP * (samples[-1][0] - samples[0][0])
    watched = [sample for sample in samples if sample[0] >= start]
    if len(watched) < 2 * STRETCHES:
        return None
    length = len(watched) / STRETCHES
    medians = [
        statistics.median(kb for _, kb in watched[int(i * length) : int((i + 1) * length)])
        for i in range(STRETCHES)
    ]
    rise = medians[-1] - medians[0]
    rising = all(later > earlier for earlier, later in zip(medians, medians[1:]))
    if rising and rise > MIN_RISE_KB and rise > MIN_RISE_SHARE * medians[0]:
        shown = ", ".join(f"{kb / 1024:.0f}" for kb in medians)
        return (
            f"memory keeps growing: the resident set's medians over the last {1 - WARM_UP:.0%} "
            f"of the run rose through {shown} MB"
        )
    return None
