"""tools/soak against stand-in programs, and its memory rule on made-up samples."""

import os
import stat
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
sys.dont_write_bytecode = True  # no __pycache__ in the source tree

from soak_memory import growth  # noqa: E402

MB = 1024


def samples(kb_at):
    """Two samples a second over 100 s."""
    return [(t / 2, kb_at(t / 2)) for t in range(200)]


class MemoryRuleTest(unittest.TestCase):
    def test_a_steady_climb_after_the_warm_up_fails(self):
        self.assertIn("keeps growing", growth(samples(lambda t: 300 * MB + t * MB)))

    def test_a_rise_that_levels_off_during_the_warm_up_passes(self):
        self.assertIsNone(growth(samples(lambda t: 300 * MB + min(t, 35) * 4 * MB)))

    def test_noise_passes(self):
        self.assertIsNone(growth(samples(lambda t: 300 * MB + (t * 7919 % 13) * MB)))

    def test_a_late_spike_on_a_slight_climb_passes(self):
        self.assertIsNone(growth(samples(lambda t: 300 * MB + t * 0.1 * MB + (200 * MB if t >= 99 else 0))))

    def test_a_slight_climb_below_the_threshold_passes(self):
        self.assertIsNone(growth(samples(lambda t: 300 * MB + t * 0.1 * MB)))


class SoakVerdictTest(unittest.TestCase):
    """The whole tool on a shell script in place of the game, for two seconds."""

    def soak(self, body):
        with tempfile.TemporaryDirectory() as folder:
            program = Path(folder) / "game"
            program.write_text("#!/bin/sh\n" + body + "\n")
            program.chmod(program.stat().st_mode | stat.S_IXUSR)
            return subprocess.run(
                [sys.executable, str(TOOLS / "soak"), "--duration", "2", "--seed", "7", "--binary", str(program)],
                capture_output=True,
                text=True,
                env=dict(os.environ, TMPDIR=folder),  # a failed run's folder goes with this one
                timeout=60,
            )

    def test_a_quiet_run_to_its_time_limit_passes(self):
        run = self.soak("echo 'warning: only a warning' >&2; sleep 2; echo 'the game stopped after 40 frames'")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("seed 7", run.stdout)

    def test_an_error_line_fails_with_the_seed_and_the_line(self):
        run = self.soak("sleep 1; echo 'error: the door has no hinge' >&2; sleep 5")
        self.assertEqual(run.returncode, 1)
        self.assertIn("FAILED (seed 7)", run.stderr)
        self.assertIn("error: the door has no hinge", run.stderr)

    def test_a_crash_fails(self):
        run = self.soak("sleep 1; kill -SEGV $$")
        self.assertEqual(run.returncode, 1)
        self.assertIn("signal 11", run.stderr)

    def test_a_sanitizer_report_fails(self):
        run = self.soak("echo '==12==ERROR: LeakSanitizer: detected memory leaks' >&2; sleep 2; exit 23")
        self.assertEqual(run.returncode, 1)
        self.assertIn("LeakSanitizer", run.stderr)


if __name__ == "__main__":
    unittest.main()
