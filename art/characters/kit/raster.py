"""Scan conversion and the few picture filters that the atlas needs."""

import numpy as np


def rasterise(triangles, size, depths=None):
    """For each pixel of a square, the triangle that covers it (or -1) and its three corner weights.

    With `depths`, one per corner, the greatest wins.
    """
    owner = np.full((size, size), -1)
    weights = np.zeros((size, size, 3), np.float32)
    front = np.full((size, size), -np.inf)
    lows = np.clip(np.floor(triangles.min(1)), 0, size).astype(int)
    highs = np.clip(np.ceil(triangles.max(1)), 0, size).astype(int)
    for index, ((ax, ay), (bx, by), (cx, cy)) in enumerate(triangles.tolist()):
        area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay)
        if abs(area) < 1e-9:
            continue
        (x0, y0), (x1, y1) = lows[index], highs[index]
        x, y = np.arange(x0, x1) + 0.5 - ax, np.arange(y0, y1)[:, None] + 0.5 - ay
        v, w = (x * (cy - ay) - y * (cx - ax)) / area, (y * (bx - ax) - x * (by - ay)) / area
        corner = np.stack([1 - v - w, v, w], -1)
        covered, window = corner.min(-1) > -1e-5, (slice(y0, y1), slice(x0, x1))
        if depths is not None:
            depth = corner @ depths[index]
            covered &= depth > front[window]
            front[window][covered] = depth[covered]
        owner[window][covered], weights[window][covered] = index, corner[covered]
    return owner, weights


def interpolate(corner_values, owner, weights):
    return np.einsum("nc,nck->nk", weights, corner_values[owner]).astype(np.float32)


def box_sum(image, radius):
    for axis in (0, 1):
        image = sum(np.roll(image, shift, axis) for shift in range(-radius, radius + 1))
    return image


def blur(image, mask, radius):
    """Averages over the masked pixels only."""
    mask = mask.astype(np.float32).reshape(mask.shape + (1,) * (image.ndim - 2))
    return box_sum(image * mask, radius) / np.maximum(box_sum(mask, radius), 1e-6)


def bleed(image, mask, distance):
    """Spreads the masked pixels outwards, so that filtering never reaches the background."""
    image = image.copy()
    for _ in range(distance):
        image[~mask] = blur(image, mask, 1)[~mask]
        mask = box_sum(mask.astype(np.uint8), 1) > 0
    return image
