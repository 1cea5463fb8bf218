"""The card table: the left hand keeps the cards, and the right throws, points and takes up the revolver."""

from clips import gestures, hands
from clips.body import GUN_ON_TABLE, REST
from clips.gestures import pick
from clips.hands import hand
from clips.space import placed, shifted
from clips.timeline import Clip, bounce, coast, fall, snap

PROPS = ("CardsSocket", "GunSocket", "Hammer", "Cylinder")


def _holding(centre, tilt, yaw=0, roll=0):
    """The left hand with the fan's middle card at `centre`, its top tilted away from the chest."""
    return {"left": placed(centre, -tilt, 180 + yaw, roll) @ hands.CARDS_GRIP, "left_fingers": hands.ON_CARDS}


HOLD = {**REST, **_holding((0.09, 1.03, 0.28), -9, 8, 4)}
LOOK = {
    **REST,
    **_holding((0, 1.025, 0.28), 30),
    "right": hand((-0.27, 0.818, 0.25), (0.3, -0.06, 0.95), (0.08, -1, 0)),
    "torso": (3, 0, 0),
    "head": (13, 0, 0),
}

_BODY = ("torso", "head", "shrug", "hunch")


def _look():
    clip = Clip("Look", 3.6, LOOK, loop=True)
    clip.breathe()
    clip.swing(0, 3.6, 1, left=(0, 0.002, 0))
    return clip


def _throw():
    """The fingers close on the fan at 0.4 s, when the thrown cards leave it."""
    clip = Clip("Throw", 1.5, LOOK)
    plucking = hand((-0.16, 1.15, 0.25), (0.85, 0.1, 0.45), (0, -0.9, 0.3))
    clip.to(0, 0.28, right=plucking, right_fingers=hands.OPEN, torso=(1, 9, 0))
    clip.arc(0, 0.28, right=(-0.05, 0.03, 0))
    clip.to(0.22, 0.34, right_fingers=hands.PINCHING)
    clip.to(0.3, 0.42, right=shifted(plucking, 0.03, 0.04, -0.02))
    clip.to(
        0.4,
        0.66,
        snap,
        right=hand((-0.17, 0.98, 0.58), (-0.15, 0.12, 1), (0.45, -0.9, 0)),
        torso=(15, 10, 0),
        head=(3, 0, -5),
    )
    clip.to(0.45, 0.58, right_fingers=hands.OPEN)
    clip.to(0.45, 1.0, left=shifted(HOLD["left"], 0.04, 0, 0.03))
    clip.to(0.85, 1.4, **pick(HOLD, "left", "right", "right_fingers", *_BODY))
    return clip


def _take_gun(clip, start):
    """The hand is on the grip 0.55 s later."""
    clip.to(start, start + 0.55, on_gun=1, torso=(9, -8, 2), head=(16, -20, 0))
    clip.arc(start, start + 0.6, right=(0, 0.16, 0))
    clip.to(start, start + 0.3, right_fingers=hands.OPEN)
    clip.to(start + 0.55, start + 0.85, right_fingers=hands.ON_GUN)


def _put_gun_down(clip, start, pose):
    """Lays the revolver in its place and settles into `pose`. Takes 1.1 s."""
    clip.to(start, start + 0.55, gun=GUN_ON_TABLE, carried=0)
    clip.arc(start + 0.1, start + 0.58, gun=(0, 0.035, 0))
    clip.to(start + 0.35, start + 0.6, right_fingers=hands.OPEN)
    clip.to(start + 0.6, start + 1.05, on_gun=0, right_fingers=hands.RESTING)
    clip.arc(start + 0.55, start + 1.05, right=(0, 0.1, 0))
    clip.to(start + 0.3, start + 1.0, **pick(pose, *_BODY))


def _reload():
    clip = Clip("Reload", 4.8, REST)
    _take_gun(clip, 0)
    clip.to(0.6, 1.2, gun=gestures.GUN_SHOWN, torso=(4, 0, 0), head=(14, -8, 0))
    gestures.load(clip, 1.2)
    _put_gun_down(clip, 3.6, REST)
    return clip


#: The revolver held up by the right ear with its barrel up and a little back, and lower by the shoulder: the
#: ways up to the temple and down from it keep to the side of the head.
_BESIDE_THE_HEAD = placed((-0.37, 1.20, 0.06), -100, 84, -15)
_AT_THE_SHOULDER = placed((-0.38, 1.08, 0.12), -100, 84, -15)


def _roulet():
    """Seven seconds to the pull: a long look at the thing, a first try, a loss of nerve, and the temple.

    The body stays bowed over the table throughout, which keeps the face of a seat at the side well inside the
    view of the seats beside it. The head looks down at the revolver rather than round at it, and faces ahead
    once the revolver is raised, so that the revolver keeps to the side of the head from every seat."""
    clip = Clip("Roulet", 7.0, HOLD)
    clip.to(0, 0.3, coast, torso=(2, 0, 0), head=(16, -10, 0), shrug=8)
    clip.to(0.2, 1.2, **_holding((0.17, 0.98, 0.34), -14, 22, 8))
    _take_gun(clip, 0.45)
    clip.to(0.45, 1.0, head=(20, -10, 0))
    clip.to(1.1, 1.9, gun=placed((-0.20, 1.00, 0.34), -14, 62, -8), torso=(6, -4, 0), head=(16, -6, 4), shrug=2)
    gestures.cock(clip, 2.3)
    # Out to the side below the chin first, then up past the shoulder with the barrel up, and only beside the ear
    # turned in to the temple, so that the barrel never passes before the face.
    clip.to(2.45, 2.75, gun=placed((-0.38, 0.98, 0.24), -20, 40, -10), head=(8, -3, 0))
    clip.to(2.75, 3.1, gun=_BESIDE_THE_HEAD, head=(-3, 0, -3), shrug=6)
    clip.to(3.1, 3.5, gun=shifted(gestures.GUN_AT_TEMPLE, -0.07, -0.01))
    clip.to(2.9, 3.5, carried=1)
    clip.to(3.6, 4.1, gun=_AT_THE_SHOULDER, head=(14, -8, 0), torso=(9, -3, -4), shrug=0)
    clip.swing(3.9, 4.6, 2, head=(0, 5, 0))
    clip.to(4.5, 4.9, torso=(3, 0, 0), head=(-12, 0, 0), shrug=10)
    clip.to(4.6, 4.95, gun=_BESIDE_THE_HEAD)
    clip.to(4.95, 5.3, gun=gestures.GUN_AT_TEMPLE)
    clip.to(5.3, 6.8, torso=(10, 0, -5), head=(3, 0, -6), shrug=15, hunch=10)
    # There before the muzzle first reaches the temple, and from then on at the head with it.
    clip.to(2.2, 3.4, eye=gestures.EYE_AT_GUNPOINT, eye_carried=1)
    gestures.tremble(clip, 2.7, 5.3, "gun", 0.002)
    gestures.tremble(clip, 5.3, 7.0, "gun", 0.004)
    gestures.tremble(clip, 5.3, 7.0, "left", 0.003)
    clip.to(6.3, 6.98, fall, right_fingers=hands.TRIGGER_PULLED)
    return clip


def _relief(at_the_pull):
    """A flinch at the click, a moment to believe it, and a long breath out."""
    clip = Clip("Relief", 3.0, at_the_pull)
    clip.to(0, 0.04, hammer=0)
    clip.arc(0, 0.3, shrug=7, head=(5, 0, -6), eye=(0.006, -0.008, 0))
    clip.to(0.45, 0.95, gun=_AT_THE_SHOULDER, carried=0, right_fingers=hands.ON_GUN)
    clip.to(0.45, 0.95, torso=(-8, 0, 0), head=(-22, 0, 0), shrug=11, hunch=0)
    clip.to(0.4, 1.5, eye=REST["eye"], eye_carried=0)
    clip.to(1.05, 1.6, torso=(10, 0, 0), head=(22, 0, 0), shrug=-8, hunch=10, left=HOLD["left"])
    clip.swing(1.4, 2.3, 2, head=(0, 9, 0))
    _put_gun_down(clip, 1.15, clip.end_pose())
    clip.to(2.2, 2.85, **pick(HOLD, *_BODY))
    return clip


def _dead(at_the_pull):
    """The muzzle keeps its place for as long as a flash lasts."""
    clip = gestures.shot_dead("Dead", at_the_pull)
    clip.to(0, 0.04, hammer=0)
    clip.to(0.12, 0.75, bounce, gun=GUN_ON_TABLE)
    return clip


def clips():
    roulet = _roulet()
    return [
        gestures.idle("Idle", REST, "right"),
        gestures.idle("Hold", HOLD, "right"),
        _look(),
        _throw(),
        gestures.call_liar("CallLiar", HOLD, "right"),
        _reload(),
        roulet,
        _relief(roulet.end_pose()),
        _dead(roulet.end_pose()),
        gestures.cheer("Winner", REST),
    ]
