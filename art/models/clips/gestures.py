"""Performances that more than one table uses. Each is played onto a clip or makes one from a given pose."""

from clips import hands
from clips.body import REST, eye
from clips.hands import hand
from clips.space import X, Y, mirrored, placed
from clips.timeline import Clip, bounce, coast, fall, snap

#: The revolver's muzzle on the right temple, for a `carried` pose: level from the right, on the skin of the
#: widest temple, forward of every wig's curls and under every hairline, so that none swallows the muzzle, and
#: behind the outer corner of the eye at the height of the brow, so that the revolver stays out of its own face,
#: and seen past the face from the seat on the left, it shows by the brow rather than at the nose.
GUN_AT_TEMPLE = placed((-0.124, 1.372, 0.064), -2, 88, -15) @ placed((0, -0.088, -0.225))
#: The own view at the pull, for an `eye_carried` pose: from the left of the head, on the line of the barrel,
#: turned to the right, so that the hand and the revolver come in from the right edge with the muzzle on the
#: viewer, and the table and the seats are beyond.
EYE_AT_GUNPOINT = eye((0.11, 1.42, 0.04), 17, -46, 0)

#: Where a limp left hand comes to lie on the table, tipped a little onto its outer edge: just inside the rim,
#: between the cup and the bottles, as the right lies clear of the revolver. On the top, the seat across the table
#: still sees it, where an arm hanging by the stool would vanish behind the rim as if it went into the wood.
_LEFT_LYING = hand((0.18, 0.85, 0.29), (-0.04, -0.14, 0.99), (-0.2, -0.98, 0))


def pick(pose, *controls):
    return {name: pose[name] for name in controls}


def idle(name, pose, drumming_hand=None):
    clip = Clip(name, 7.2, pose, loop=True)
    clip.breathe(2)
    if drumming_hand:
        for start in (4.0, 4.35, 4.7):
            clip.arc(start, start + 0.35, **{drumming_hand + "_fingers": hands.DRUMMING})
    return clip


def call_liar(name, pose, arm):
    """Rears back, then levels a finger across the table and jabs it."""
    sign = 1 if arm == "left" else -1
    fingers = arm + "_fingers"

    def sided(left_hand):
        return {arm: left_hand if arm == "left" else mirrored(left_hand)}

    clip = Clip(name, 2.2, pose)
    clip.to(0, 0.2, coast, torso=(-6, 14 * sign, 0), head=(-10, 0, 0), shrug=8, **{fingers: hands.FIST})
    clip.to(0, 0.2, coast, **sided(hand((0.34, 1.20, 0.20), (-0.1, 0.9, 0.4), (-0.6, -0.3, 0.7))))
    clip.to(0.2, 0.46, snap, torso=(17, -20 * sign, 0), head=(4, 0, 7 * sign), shrug=2, **{fingers: hands.POINTING})
    clip.to(0.2, 0.46, snap, **sided(hand((0.15, 1.08, 0.63), (-0.36, 0.2, 1), (-0.6, -0.8, 0))))
    for start in (0.62, 0.92):
        clip.arc(start, start + 0.3, head=(-7, 0, 0), torso=(-3, 0, 0), **{arm: (0, 0.045, -0.07)})
    clip.to(1.5, 2.1, **pick(pose, "torso", "head", "shrug", arm, fingers))
    clip.arc(1.6, 2.15, **{arm: (0, 0.03, 0)})
    return clip


def cheer(name, pose):
    """Both fists in the air, rocking on the stool. The elbows stay bent, which keeps the fists in the winner's
    picture at the top of their swing."""
    raised = hand((0.40, 1.41, 0.19), (0.25, 1, 0.1), (-0.3, 0, 1))
    cheering = {
        **pose,
        "left": raised,
        "right": mirrored(raised),
        "left_fingers": hands.FIST,
        "right_fingers": hands.FIST,
    }
    clip = Clip(name, 2.0, {**cheering, "on_cup": 0, "torso": (-4, 0, 0), "head": (-10, 0, 0), "shrug": 10}, loop=True)
    clip.swing(0, 2, 2, left=(0.01, 0.05, 0), right=(0.01, -0.05, 0), torso=(0, 5, 7), head=(0, 0, 9))
    clip.swing(0, 2, 4, shrug=4, head=(5, 0, 0), hunch=3)
    return clip


def collapse(clip, start):
    """The strings are cut: the arms drop onto the table, the back folds and the head hangs. Takes 2.6 s."""
    clip.to(start, start + 0.3, left_fingers=hands.SLACK, right_fingers=hands.SLACK)
    # The neck gives first and the head rolls onto the shoulder, and only then falls forward as the back folds: a
    # head thrown back by the death that came straight forward would pass through upright, as if it lived again.
    # The whole back leans in over the table, not only its top, so that seen from behind either shoulder the
    # head has sunk out of sight in front of them rather than rolled aside as a living head does.
    clip.to(start, start + 0.7, fall, hunch=34, torso=(46, 3, 1), shrug=-13, knees=1)
    clip.to(start, start + 0.3, coast, head=(-16, 8, -42))
    clip.to(start + 0.3, start + 0.8, fall, head=(90, 6, 2))
    # The own view goes down with the head: it ends low over the near edge of the table, tipped over, with the
    # limp hands below it, and never again looks across at the others as a seat in play does.
    clip.to(start, start + 1.1, bounce, eye=eye((0.04, 1.10, 0.17), 48, -8, -32))
    for arm, lying, delay in (("left", _LEFT_LYING, 0.08), ("right", mirrored(_LEFT_LYING), 0)):
        clip.to(start + delay, start + delay + 0.55, bounce, **{arm: lying})
    clip.swing(start + 0.7, start + 2.4, 2, dying=True, head=(0, 0, -8))


def shot_dead(name, pose):
    """Thrown to the left by the shot, and then limp."""
    clip = Clip(name, 3.0, pose)
    flung = hand((-0.58, 1.20, 0.16), (-0.3, 1, 0), (0.4, 0, 1))
    clip.to(0, 0.16, coast, torso=(-10, 8, -20), head=(-24, 16, -36), shrug=14, right=flung, on_gun=0)
    clip.to(0, 0.16, coast, left_fingers=hands.OPEN, right_fingers=hands.OPEN, eye=eye((0.12, 1.42, -0.3), 6, 6, -10))
    clip.to(0, 0.16, coast, eye_carried=0)
    clip.to(0, 0.22, coast, left=hand((0.46, 1.04, 0.36), (0.5, 0.6, 0.6), (0, -0.7, 0.7)))
    collapse(clip, 0.35)
    return clip


def tremble(clip, start, end, control, size):
    """A shaking hand: two swings that never fall into step."""
    clip.swing(start, end, round((end - start) * 7), **{control: Y * size})
    clip.swing(start, end, round((end - start) * 4.6), **{control: X * size * 0.6})


def cock(clip, time):
    """The thumb draws the hammer back, which brings the next chamber round."""
    clip.to(time - 0.25, time - 0.05, right_fingers=hands.THUMB_ON_HAMMER)
    clip.to(time - 0.05, time + 0.12, snap, hammer=1, cylinder=60)
    clip.to(time + 0.1, time + 0.3, right_fingers=hands.ON_GUN)
    clip.arc(time - 0.08, time + 0.2, gun=(0, -0.012, 0))


#: The revolver held up for loading, its left side to the eye.
GUN_SHOWN = placed((-0.17, 0.99, 0.40), -20, 72, -16)


def load(clip, start):
    """With the revolver at GUN_SHOWN: a round from the pocket is pressed home, and the cylinder spun. Takes 2.2 s."""
    pocket = hand((0.27, 0.89, 0.08), (-0.5, -0.5, 0.6), (-0.7, -0.3, -0.6))
    # The pinch closes on the cylinder's near side by the recoil shield, where the round goes in, with the thumb
    # and finger just clear of it; the wipe that spins it keeps the same place on the revolver.
    chamber = hand((-0.059, 1.029, 0.247), (-0.27, 0.57, 0.78), (-0.12, -0.82, 0.56))
    wiping = hand((-0.072, 1.112, 0.286), (-0.36, 0.4, 0.85), (0.03, -0.9, 0.43))
    clip.to(start - 0.4, start, left=pocket, left_fingers=hands.PINCHING)
    clip.arc(start - 0.45, start + 0.2, left=(0, 0.08, 0))
    clip.to(start + 0.1, start + 0.6, left=chamber, head=(17, -6, -5))
    clip.arc(start + 0.1, start + 0.6, left=(0.03, 0.04, 0))
    clip.arc(start + 0.65, start + 0.95, left=(-0.022, -0.008, 0.012), gun=(-0.008, -0.008, 0.006))
    clip.to(start + 0.95, start + 1.2, left=wiping, left_fingers=hands.OPEN)
    clip.arc(start + 0.95, start + 1.5, left=(0.04, 0, 0.04))  # the opening fingers brush the cylinder round
    clip.to(start + 1.2, start + 1.5, coast, left=hand((0.10, 0.92, 0.24), (-0.6, 0.1, 0.8), (0, -1, 0)))
    clip.to(start + 1.25, start + 2.3, coast, cylinder=1080)
    clip.to(start + 1.3, start + 1.7, head=(8, 10, 15))
    clip.to(start + 1.6, start + 2.2, **pick(REST, "left", "left_fingers"))
