"""The times of day. A light colours the sky and the water, and tints everything that stands in it."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Light:
    sky: tuple  # from the zenith down to the horizon
    sun: str
    cloud: tuple  # top and underside
    tint: str
    haze: str
    water: tuple  # far and near
    lamps: bool = False
    starry: bool = False


DAWN = Light(("#5a72d8", "#9a8fe6", "#f5a9c6", "#ffdcae"), "#fff4cf", ("#ffe6e2", "#f0aed0"), "#fdf0f8",
             "#dcb2dc", ("#e2b4d8", "#4f68c8"))
MORNING = Light(("#2f86e8", "#4faaf5", "#8fd3f8", "#fdeccb"), "#fff9d9", ("#ffffff", "#cfe8fb"), "#fffcf4",
                "#b2d6f0", ("#7fd0ee", "#1f78cf"))
NOON = Light(("#1c6fdc", "#2f9bf4", "#66c4fa", "#c4effc"), "#fffbe2", ("#ffffff", "#bfe3fb"), "#ffffff",
             "#a0d4f5", ("#45b8ee", "#1562bd"))
TROPICAL = Light(("#1283dc", "#22b0ec", "#62d6ee", "#d2f8e8"), "#fffbd6", ("#ffffff", "#b9eef4"), "#fffff8",
                 "#a2e2e6", ("#22b4d8", "#19cfc0"))
GOLDEN = Light(("#3d7fe6", "#82aef4", "#fbc4b0", "#ffd070"), "#fff6c8", ("#fff4ec", "#ffd0c4"), "#fff4e2",
               "#e2b8bc", ("#8cc4e4", "#2468b8"))
SUNSET = Light(("#4c3fa8", "#a857b4", "#ff7f7a", "#ffc866"), "#fff0a8", ("#ffc7a2", "#f07f98"), "#ffd6c4",
               "#e5859a", ("#f79a82", "#4a3c9e"), lamps=True)
EMBER = Light(("#8a3590", "#e0526e", "#ff9040", "#ffd455"), "#fff5b8", ("#ffcb8c", "#fa8560"), "#ffd2b4",
              "#ee8458", ("#ffab5c", "#7a3488"), lamps=True)
DUSK = Light(("#232a78", "#4a45b2", "#9a68cf", "#ffa9a4"), "#fff3d0", ("#dba2de", "#8d68c8"), "#b9aae6",
             "#8f6cc6", ("#a074cc", "#232a78"), lamps=True, starry=True)
NIGHT = Light(("#121848", "#1e2c78", "#2f4ea6", "#5c86d2"), "#fff6d8", ("#6580cc", "#364fa4"), "#7f8fd8",
              "#3c58ae", ("#3456ac", "#111845"), lamps=True, starry=True)
FOG = Light(("#77809f", "#8f98b3", "#aab2c7", "#ccd2df"), "#e6e9f0", ("#d8dce7", "#aeb5c9"), "#f0f2fa",
            "#b4bbce", ("#b0b8cc", "#68718f"))

FLOODLIGHT = "#ffe9c4"
