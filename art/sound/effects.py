"""The sound effects. Each function takes a random source and returns a dry mono sound."""

import numpy as np

import music
from dsp import dice, fade, highpass, lowpass, master, mix, room, samples, trim, unit
from foley import (BELL, GLASS, STEEL, WOOD, bubble, burst, creak, decay, latch, rub, scatter, strike, table_knock,
                   thump)


def button(rng):
    return mix((0, strike(rng, WOOD, 540, 0.09)), (0, 0.4 * thump(150, 0.07)),
               (0.035, 0.25 * strike(rng, STEEL, 2300, 0.08)))


def tick(rng):
    return mix((0, strike(rng, WOOD, 1050, 0.07)), (0.004, 0.4 * latch(rng, 2900, 0.04)),
               (0.5, 0.7 * strike(rng, WOOD, 760, 0.08)), (0.504, 0.25 * latch(rng, 2400, 0.04)))


def card_snap(rng):
    return mix((0, burst(rng, 0.035, 1200, 7000)), (0, 0.6 * burst(rng, 0.06, 200, 900)))


def card_move(rng):
    return mix((0, rub(rng, 0.09, 1500, 6000)), (0.05, 0.4 * card_snap(rng)))


def card_select(rng):
    return mix((0, 0.5 * rub(rng, 0.1, 2000, 8000, (0, 0.6, 1, 0))), (0.07, card_snap(rng)),
               (0.07, 0.3 * strike(rng, WOOD, 880, 0.08)))


def card_throw(rng):
    return mix((0, 0.4 * rub(rng, 0.22, 500, 3500, (0, 0.6, 1, 0.3))), (0.2, card_snap(rng)),
               (0.2, 0.5 * table_knock(rng, 0.6)), (0.225, 0.5 * card_snap(rng)),
               (0.22, 0.22 * rub(rng, 0.25, 1500, 6000, (1, 0.6, 0))))


def card_flip(rng):
    return mix((0, 0.45 * rub(rng, 0.12, 1200, 6000, (0, 0.5, 1))), (0.12, card_snap(rng)),
               (0.125, 0.45 * table_knock(rng, 0.5)))


def card_deal(rng):
    return mix(*((0.14 * card + rng.uniform(0, 0.02), rng.uniform(0.7, 1) * card_flip(rng)) for card in range(5)))


def mode_cards(rng):
    riffle = [(0.5 * (card / 26)**0.8, rng.uniform(0.3, 0.7) * card_snap(rng)) for card in range(26)]
    return mix(*riffle, (0.45, 0.3 * rub(rng, 0.2, 1200, 6000)), (0.6, card_flip(rng)))


def die_click(rng):
    return strike(rng, WOOD, rng.uniform(1700, 2900), 0.03, 0.8)


def die_hit(rng):
    return mix((0, die_click(rng)), (0, 0.7 * strike(rng, WOOD, rng.uniform(330, 460), 0.09)))


def mode_dice(rng):
    bounces = [(start + 0.55 * (1 - 0.68**bounce), 0.72**bounce * die_hit(rng))
               for start in (0, 0.06, 0.15) for bounce in range(7)]
    return mix(*bounces)


def cup_rattle(rng):
    def against_leather():
        return mix((0, 0.6 * lowpass(die_click(rng), 4500)), (0, strike(rng, WOOD, rng.uniform(400, 520), 0.04, 0.3)))

    return mix((0, 0.15 * rub(rng, 0.14, 300, 1500)), (0.02, scatter(rng, 9, 0.12, against_leather, 1.5)))


def cup_close(rng):
    return mix((0, strike(rng, WOOD, 290, 0.08, 0.3)), (0, 0.8 * table_knock(rng)), (0.02, 0.12 * die_click(rng)))


def cup_shake(rng):
    """In step with the puppet's Shake clip, as `drink` is with its Drink."""
    shakes = [(0.22 + 0.105 * shake, (0.7, 0.4)[shake % 2] * cup_rattle(rng)) for shake in range(9)]
    return mix((0, 0.4 * cup_open(rng)), *shakes, (1.4, 1.2 * cup_close(rng)),
               (1.42, 0.4 * scatter(rng, 7, 0.2, lambda: die_hit(rng))))


def cup_open(rng):
    return mix((0, 0.6 * rub(rng, 0.22, 350, 2400)), (0.02, 0.35 * creak(rng, 0.16, (90, 160), 520)),
               (0.05, 0.4 * bubble(230, 0.09, 0.5)), (0.1, 0.15 * die_click(rng)))


def drink(rng):
    def gulp():
        return mix((0, 0.25 * burst(rng, 0.03, 700, 2200)), (0.02, bubble(rng.uniform(150, 180), 0.13, 1.2)),
                   (0.11, 0.6 * bubble(rng.uniform(330, 400), 0.09)),
                   (0.05, 0.2 * scatter(rng, 6, 0.2, lambda: bubble(rng.uniform(600, 1400), 0.04))))

    cork = mix((0, 0.25 * creak(rng, 0.14, (300, 650), 1100)), (0.14, bubble(520, 0.07, -0.35)),
               (0.14, 0.5 * burst(rng, 0.02, 800, 5000)))
    fizz = 0.12 * scatter(rng, 70, 1.0, lambda: bubble(rng.uniform(1500, 4500), 0.02), 2)
    return mix((0, 0.04 * rub(rng, 0.4, 400, 2500)), (0.45, 0.3 * strike(rng, GLASS, 1480, 0.35)), (0.65, cork),
               *((1.28 + 0.285 * n, gulp()) for n in range(3)), (2.5, fizz))


def gun_cock(rng):
    return mix((0, 0.45 * latch(rng, 2500)), (0.01, 0.1 * rub(rng, 0.14, 2500, 7000)), (0.075, 0.5 * latch(rng, 2100)),
               (0.17, latch(rng, 1500, 0.11)), (0.17, 0.3 * thump(160, 0.06)))


def gun_empty(rng):
    return mix((0, latch(rng, 1750, 0.09)), (0, 0.45 * thump(190, 0.05)), (0.003, 0.12 * strike(rng, STEEL, 3100, 0.4)))


def gun_reload(rng):
    spin = [(0.62 + 0.022 * click + 0.0016 * click**2, 0.4 * 0.95**click * latch(rng, 2700, 0.03))
            for click in range(15)]
    return mix((0, 0.7 * latch(rng, 1900)), (0.24, 0.2 * rub(rng, 0.12, 2500, 6500)),
               (0.35, 0.6 * strike(rng, STEEL, 2450, 0.16)), *spin, (1.38, latch(rng, 1300, 0.12)),
               (1.38, 0.4 * thump(140, 0.08)))


def gun_drop(rng):
    bounces = [(at, level * mix((0, table_knock(rng)), (0, 0.7 * latch(rng, rng.uniform(1100, 1700), 0.14))))
               for at, level in ((0, 1), (0.12, 0.5), (0.19, 0.25), (0.23, 0.12))]
    return mix(*bounces, (0.2, 0.08 * rub(rng, 0.25, 600, 3000)))


def gun_fire(rng):
    blast = mix((0, 1.6 * burst(rng, 0.05, 1500, 12000)), (0, 2.2 * burst(rng, 0.22, 250, 3500)),
                (0, 1.6 * burst(rng, 0.5, 60, 600)), (0, 1.2 * thump(52, 0.55)))
    rafters = lowpass(rng.standard_normal(samples(1.8)), 220) * decay(1.8)
    bottles = scatter(rng, 7, 0.5, lambda: strike(rng, GLASS, rng.uniform(1700, 3200), 0.25))
    return mix((0, room(np.tanh(1.8 * blast), 0.45, 1.3)), (0.02, 0.25 * unit(rafters)), (0.16, 0.04 * bottles))


def splinter(rng):
    fibres = scatter(rng, 45, 0.2, lambda: strike(rng, WOOD, rng.uniform(700, 3200), 0.025, 1.5))
    chips = scatter(rng, 12, 0.6, lambda: strike(rng, WOOD, rng.uniform(500, 1500), 0.06), 2)
    return mix((0, np.tanh(2 * fibres)), (0, strike(rng, WOOD, 260, 0.16, 1)), (0, 0.6 * thump(95, 0.2)),
               (0.32, 0.3 * chips))


def ships_bell(rng):
    return mix((0, strike(rng, BELL, 880, 2.2, 0.2)), (0.28, 0.85 * strike(rng, BELL, 880, 2.6, 0.2)))


def enter(rng):
    return mix((0, 0.3 * creak(rng, 0.4, (60, 170, 110), 330)), (0.38, table_knock(rng, 1.4)),
               (0.4, 0.3 * latch(rng, 1200)), (0.5, 0.4 * ships_bell(rng)))


def intro(rng):
    clatter = scatter(rng, 8, 0.4, lambda: strike(rng, WOOD, rng.uniform(450, 1000), 0.07), 1)
    return mix((0, 0.35 * clatter), (0.2, music.sting("intro")))


def liar(rng):
    crockery = scatter(rng, 6, 0.25, lambda: strike(rng, GLASS, rng.uniform(1400, 2800), 0.2))
    return mix((0, table_knock(rng, 1.6)), (0.03, 0.14 * crockery), (0, 0.7 * music.sting("liar")))


def high_bid(_):
    return music.sting("high_bid")


def death(rng):
    return mix((0, unit(gun_fire(rng))), (0.05, 0.25 * splinter(rng)), (0.45, 0.2 * strike(rng, BELL, 293.7, 4, 0.1)),
               (0.45, 0.25 * music.sting("death")))


def last_bullet(_):
    """A quickening heart under rising strings. It stands in for the match's music."""
    beats, at = [], 0
    while at < 7.6:
        beats += [(at, thump(54, 0.28)), (at + 0.19, 0.6 * thump(63, 0.2))]
        at += 0.95 - 0.055 * at
    return mix((0, 0.6 * fade(lowpass(mix(*beats), 400))), (0, music.sting("last_bullet")))


# Each file's maker and loudness. A voice is heard at about -17.
EFFECTS = {
    "button": (button, -27), "tick": (tick, -26), "intro": (intro, -19), "enter": (enter, -21),
    "mode_cards": (mode_cards, -24), "mode_dice": (mode_dice, -24),
    "card_move": (card_move, -31), "card_select": (card_select, -28), "card_throw": (card_throw, -25),
    "card_deal": (card_deal, -25), "card_flip": (card_flip, -25),
    "liar": (liar, -20), "high_bid": (high_bid, -25),
    "cup_shake": (cup_shake, -26), "cup_open": (cup_open, -28), "cup_close": (cup_close, -25), "drink": (drink, -21),
    "die_hit_1": (die_hit, -28), "die_hit_2": (die_hit, -28), "die_hit_3": (die_hit, -28),
    "gun_cock": (gun_cock, -23), "gun_empty": (gun_empty, -22), "gun_fire": (gun_fire, -12),
    "gun_reload": (gun_reload, -24), "gun_drop": (gun_drop, -22),
    "death": (death, -12.5), "last_bullet": (last_bullet, -24), "splinter": (splinter, -20),
}

# The countdown plays its tick again as soon as it ends, so the length sets the beat.
SHORTEST = {"tick": 0.99}


def record():
    for name, (make, loudness) in EFFECTS.items():
        sound = trim(room(highpass(make(dice(name)), 30), 0.16), -56)
        sound = master(fade(sound, 0.0003, 0.04), loudness)
        yield name, mix((0, sound), (0, np.zeros(samples(SHORTEST.get(name, 0)))))
