"""The soak's random input: a seeded input script of key, mouse, touch and pad gestures.

The keys and pad controls are the ones the game binds, read from its input actions description
(game/player/input/GameInputActionsDescription.cpp), so a new binding is played without a change here.
The script format is the headless game's (engine/input/InputScript.h): `SECONDS VERB ARGS` a line; it
ends in a "repeat", so it plays again and again for as long as the run lasts.
"""

import json
import random
import re
from pathlib import Path

SCREEN_WIDTH, SCREEN_HEIGHT = 1920, 1080  # the headless screen (engine/platform/Screen.h)

# Bindings by usage ("*/{Submit}") reach the controls the devices mark with it
# (engine/input/Keyboard.cpp, Gamepad.cpp).
USAGES = {
    "Submit": {"Keyboard": "enter", "Gamepad": "buttonSouth"},
    "Cancel": {"Keyboard": "escape", "Gamepad": "buttonEast"},
}
PAD_VECTORS = {"leftStick", "rightStick", "dpad"}
TOUCH_IDS = 5  # fingers at once; each gesture holds one finger id until it lifts it

# How often each kind of gesture starts, relative to the others.
GESTURE_WEIGHTS = {"key": 4, "look": 3, "click": 2, "touch": 1.5, "stick": 1.5, "pad-button": 1}


class Bindings:
    """The keyboard keys and gamepad controls the game's actions are bound to."""

    def __init__(self, keys, pad_buttons, pad_vectors):
        self.keys = sorted(keys)
        self.pad_buttons = sorted(pad_buttons)
        self.pad_vectors = sorted(pad_vectors)

    @staticmethod
    def read(description: Path) -> "Bindings":
        found = re.search(r'R"json\((.*)\)json"', description.read_text(), re.S)
        if not found:
            raise ValueError(f"{description} holds no R\"json(...)json\" description")
        keys, pad_buttons, pad_vectors = set(), set(), set()
        for action_map in json.loads(found.group(1))["maps"]:
            for binding in action_map["bindings"]:
                for device, control in Bindings._controls(binding["path"]):
                    if device == "Keyboard" and control != "anyKey":
                        keys.add(control)
                    elif device == "Gamepad":
                        (pad_vectors if control in PAD_VECTORS else pad_buttons).add(control)
        if not keys or not pad_buttons:
            raise ValueError(f"{description} binds no keys or pad buttons")
        return Bindings(keys, pad_buttons, pad_vectors)

    @staticmethod
    def _controls(path):
        """(device, top control) pairs a binding path names: "<Gamepad>/dpad/up" is the d-pad."""
        usage = re.fullmatch(r"\*/\{(\w+)\}", path)
        if usage:
            return list(USAGES.get(usage.group(1), {}).items())
        named = re.fullmatch(r"<(\w+)>/(\w+).*", path)
        return [named.groups()] if named else []


class ScriptWriter:
    """Random gestures from a seed, each a few timed lines; one holder per key, button or finger."""

    def __init__(self, bindings: Bindings, seed: int):
        self._bindings = bindings
        self._random = random.Random(seed)
        self._busy_until = {}  # key, pad control or finger -> when its gesture lets it go
        self._lines = []

    def write(self, seconds: float, gestures_per_second: float) -> str:
        kinds, weights = zip(*GESTURE_WEIGHTS.items())
        time = 0.0
        while True:
            time += self._random.expovariate(gestures_per_second)
            if time >= seconds:
                break
            kind = self._random.choices(kinds, weights)[0]
            getattr(self, "_" + kind.replace("-", "_"))(time)
        self._lines.sort(key=lambda line: line[0])
        # Once every gesture has let go, the script starts over: a run of any length has input.
        self._add(self._lines[-1][0] + 0.5, "repeat")
        return "".join(f"{time:.3f} {text}\n" for time, text in self._lines)

    def _take(self, holder, start, end):
        """Whether `holder` is free at `start`; if so it is held until `end`."""
        if self._busy_until.get(holder, -1.0) >= start:
            return False
        self._busy_until[holder] = end
        return True

    def _add(self, time, text):
        self._lines.append((time, text))

    def _point(self):
        return self._random.uniform(0, SCREEN_WIDTH), self._random.uniform(0, SCREEN_HEIGHT)

    def _key(self, time):
        key = self._random.choice(self._bindings.keys)
        # Mostly taps; now and then a walk of a few seconds.
        end = time + (self._random.uniform(0.5, 3.0) if self._random.random() < 0.3 else 0.08)
        if self._take(("key", key), time, end):
            self._add(time, f"key {key} down")
            self._add(end, f"key {key} up")

    def _look(self, time):
        for step in range(self._random.randint(3, 20)):
            dx, dy = self._random.uniform(-40, 40), self._random.uniform(-25, 25)
            self._add(time + step / 30, f"mouse-move {dx:.1f} {dy:.1f}")

    def _click(self, time):
        button = self._random.choices(["left", "right", "middle"], [8, 1, 1])[0]
        end = time + self._random.uniform(0.03, 0.4)
        if not self._take(("mouse", button), time, end):
            return
        x, y = self._point()
        self._add(time, f"mouse-button {button} down {x:.0f} {y:.0f}")
        # Now and then a drag: the release lands elsewhere.
        if self._random.random() < 0.2:
            x, y = self._point()
        self._add(end, f"mouse-button {button} up {x:.0f} {y:.0f}")

    def _touch(self, time):
        finger = self._random.randrange(TOUCH_IDS)
        moves = self._random.randint(0, 10)
        end = time + (moves + 1) / 20
        if not self._take(("touch", finger), time, end):
            return
        x, y = self._point()
        self._add(time, f"touch {finger} down {x:.0f} {y:.0f}")
        for step in range(moves):
            x = min(max(x + self._random.uniform(-80, 80), 0), SCREEN_WIDTH)
            y = min(max(y + self._random.uniform(-80, 80), 0), SCREEN_HEIGHT)
            self._add(time + (step + 1) / 20, f"touch {finger} move {x:.0f} {y:.0f}")
        self._add(end, f"touch {finger} up {x:.0f} {y:.0f}")

    def _stick(self, time):
        control = self._random.choice(self._bindings.pad_vectors)
        changes = self._random.randint(1, 6)
        end = time + changes * 0.25
        if not self._take(("pad", control), time, end):
            return
        for step in range(changes):
            if control == "dpad":
                x, y = self._random.choice([-1, 0, 1]), self._random.choice([-1, 0, 1])
            else:
                x, y = self._random.uniform(-1, 1), self._random.uniform(-1, 1)
            self._add(time + step * 0.25, f"gamepad {control} {x:.2f} {y:.2f}")
        self._add(end, f"gamepad {control} 0 0")

    def _pad_button(self, time):
        button = self._random.choice(self._bindings.pad_buttons)
        end = time + self._random.uniform(0.05, 0.5)
        if self._take(("pad", button), time, end):
            self._add(time, f"gamepad {button} 1")
            self._add(end, f"gamepad {button} 0")
