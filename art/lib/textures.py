"""Procedural pictures for the rooms' surfaces, drawn with numpy: seamless (every pattern is periodic over
the tile, so a wall of repeats shows no seam), grey where a material tints them (glTF multiplies the
texture by the material's colour, so one grime picture serves every painted wall), and small.

Each function returns an (n, n, 3) array of 0..1 values, top row first.
"""
import numpy as np


def noise(n, seed, beta=2.0, stretch=(1.0, 1.0), low=1.0):
    """Periodic fractal noise, 0..1: white noise shaped by 1/f^beta in the frequency domain, so it wraps.
    `stretch` squeezes frequencies along (x, y): (1, 8) makes streaks that run along x."""
    rng = np.random.default_rng(seed)
    white = rng.standard_normal((n, n))
    fy = np.fft.fftfreq(n)[:, None] * n * stretch[1]
    fx = np.fft.fftfreq(n)[None, :] * n * stretch[0]
    f = np.sqrt(fx * fx + fy * fy)
    amp = np.where(f >= low, 1.0 / np.maximum(f, 1e-6) ** (beta / 2), 0.0)
    field = np.real(np.fft.ifft2(np.fft.fft2(white) * amp))
    lo, hi = np.percentile(field, (1, 99))
    return np.clip((field - lo) / (hi - lo), 0, 1)


def grey(value):
    return np.repeat(value[..., None], 3, axis=2)


def tint(value, dark, light):
    """Maps 0..1 onto a ramp from colour `dark` to colour `light`."""
    dark, light = np.asarray(dark, np.float32), np.asarray(light, np.float32)
    return dark + (light - dark) * value[..., None]


def grid_lines(n, count, width):
    """1 on the lines of a `count` x `count` grid over the tile (grout, seams), 0 elsewhere, soft-edged."""
    t = (np.arange(n) + 0.5) / n * count
    d = np.abs(t - np.round(t)) / count * n  # pixels to the nearest line
    line = np.clip(1.5 - d / max(width, 0.5), 0, 1)
    return np.maximum(line[None, :], line[:, None])


def plaster(n=256, seed=1):
    """Old painted plaster: a soft mottle, darker blotches, a few streaks running down, near white."""
    mottle = noise(n, seed, beta=2.4)
    blotch = noise(n, seed + 1, beta=3.2)
    streak = noise(n, seed + 2, beta=2.0, stretch=(8.0, 0.6))
    v = 0.86 + 0.08 * mottle - 0.22 * np.clip(blotch - 0.55, 0, 1) - 0.10 * np.clip(streak - 0.6, 0, 1)
    return grey(np.clip(v, 0, 1))


def ceiling_tiles(n=256, seed=5, count=2):
    """Acoustic ceiling tiles, `count` by `count` on the tile: pitted faces, dark seams, water stains."""
    pits = noise(n, seed, beta=0.6)
    stain = noise(n, seed + 1, beta=3.4)
    v = 0.82 + 0.1 * pits - 0.35 * np.clip(stain - 0.62, 0, 1) * 2
    v = v * (1 - 0.55 * grid_lines(n, count, 1.6))
    rgb = grey(np.clip(v, 0, 1))
    rgb[..., 2] *= 0.97  # stains go brown, not grey
    rgb[..., 0] *= 1.0 + 0.05 * np.clip(stain - 0.6, 0, 1)
    return rgb


def floor_tiles(n=256, seed=7, count=4, a=(0.62, 0.64, 0.58), b=(0.36, 0.40, 0.36)):
    """Worn tiles in two shades (`a` and `b`), laid as a checkerboard: scuffs, dirt in the seams."""
    t = (np.arange(n) / n * count).astype(int)
    checker = (t[None, :] + t[:, None]) % 2
    scuff = noise(n, seed, beta=1.4)
    dirt = noise(n, seed + 1, beta=2.8)
    a, b = np.array(a), np.array(b)
    base = np.where(checker[..., None] == 1, a, b)
    v = (0.9 + 0.12 * scuff - 0.25 * np.clip(dirt - 0.5, 0, 1))[..., None]
    rgb = base * v
    rgb *= (1 - 0.6 * grid_lines(n, count, 1.0))[..., None]
    return np.clip(rgb, 0, 1)


def wood(n=256, seed=11):
    """Varnished wood, grain along x: rings from streaked noise, a darker patina in blotches."""
    grain = noise(n, seed, beta=2.2, stretch=(0.08, 1.0))
    fine = noise(n, seed + 1, beta=1.2, stretch=(0.05, 1.0))
    rings = 0.5 + 0.5 * np.sin(grain * 40.0)
    patina = noise(n, seed + 2, beta=3.0)
    v = 0.55 + 0.25 * rings * 0.6 + 0.15 * fine - 0.25 * np.clip(patina - 0.6, 0, 1)
    return tint(np.clip(v, 0, 1), (0.16, 0.09, 0.05), (0.78, 0.55, 0.34))


def leather(n=128, seed=13):
    """Cracked old leather: cells of a Voronoi-like crackle from noise ridges, a sheen worn in patches."""
    a = noise(n, seed, beta=1.8)
    ridge = 1 - np.abs(a - 0.5) * 2
    cracks = np.clip((ridge - 0.82) * 6, 0, 1)
    wear = noise(n, seed + 1, beta=3.0)
    v = 0.8 + 0.15 * wear - 0.45 * cracks
    return grey(np.clip(v, 0, 1))


def fabric(n=128, seed=17):
    """Coarse woven cloth: a fine weave of crossing threads and a soft unevenness."""
    i = np.arange(n)
    weave = 0.5 + 0.25 * (np.sin(i * np.pi * 2 * 32 / n)[None, :] + np.sin(i * np.pi * 2 * 32 / n)[:, None])
    v = 0.75 + 0.12 * weave + 0.13 * noise(n, seed, beta=2.5)
    return grey(np.clip(v, 0, 1))


def metal(n=128, seed=19):
    """Painted sheet metal: fine scratches along x, chips, grime collected low."""
    scratch = noise(n, seed, beta=1.0, stretch=(0.05, 1.0))
    chips = noise(n, seed + 1, beta=2.6)
    v = 0.85 + 0.06 * scratch - 0.4 * np.clip(chips - 0.78, 0, 1) * 3
    return grey(np.clip(v, 0, 1))


def concrete(n=256, seed=23):
    """Bare concrete: coarse mottle, pores, damp patches."""
    mottle = noise(n, seed, beta=2.2)
    pores = noise(n, seed + 1, beta=0.2)
    damp = noise(n, seed + 2, beta=3.4)
    v = 0.7 + 0.15 * mottle - 0.12 * (pores > 0.9) - 0.2 * np.clip(damp - 0.6, 0, 1) * 2
    return grey(np.clip(v, 0, 1))


def brick(n=256, seed=29, rows=8, per_row=4):
    """Painted cinder block: staggered blocks with mortar lines, each block a little different."""
    rng = np.random.default_rng(seed)
    y = (np.arange(n) + 0.5) / n * rows
    x = (np.arange(n) + 0.5) / n * per_row
    row = np.floor(y).astype(int)
    xs = x[None, :] + 0.5 * (row[:, None] % 2)
    col = np.floor(xs).astype(int) % per_row
    shade = rng.uniform(0.88, 1.0, (rows, per_row))[row[:, None] % rows, col]
    dy = np.abs(y - np.round(y))[:, None] / rows * n
    dx = np.abs(xs - np.round(xs)) / per_row * n
    mortar = np.clip(1.5 - np.minimum(dx, np.repeat(dy, n, axis=1)) / 1.2, 0, 1)
    v = shade * (0.9 + 0.1 * noise(n, seed, beta=1.0)) * (1 - 0.35 * mortar)
    v -= 0.15 * np.clip(noise(n, seed + 1, beta=3.0) - 0.6, 0, 1) * 2
    return grey(np.clip(v, 0, 1))


def wall_tiles(n=128, seed=31, count=8):
    """Small glazed wall tiles, once white: grey grout, grime gathered in streaks down them."""
    return floor_tiles(n, seed, count, (0.86, 0.87, 0.84), (0.8, 0.82, 0.8))
