// The profile: temperature, pressure and density (the last two on
// logarithmic scales) against geometric altitude over the whole standard,
// drawn on a canvas with the current altitude and the 86 km boundary
// marked, and a readout where the pointer (or the arrow keys) points. The
// altitude axis has two bands: the lower atmosphere, -5 to 86 km, where
// people work, takes most of the height, the upper the rest. Every axis is
// in the page's chosen units.

const upperBoundary = 86000;  // m, where the standard's upper atmosphere begins
const lowerShare = 0.7;  // of the plot's height, for -5 to 86 km
const samples = { lower: 460, upper: 140 };
const margin = { left: 46, right: 8, top: 22, bottom: 26 };
const gap = 10;  // between panels, px
const keyStep = 1000;  // m per arrow key press (10 km with Shift)

// The step of about `count` ticks over `span`: 1, 2 or 5 times a power of ten.
function niceStep(span, count) {
  const raw = span / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  for (const m of [1, 2, 5]) if (m * power >= raw) return m * power;
  return 10 * power;
}

// The multiples of `step` from `low` to `high`.
function ticks(low, high, step) {
  const out = [];
  for (let k = Math.ceil(low / step); k * step <= high; ++k) out.push(k * step);
  return out;
}

// `state(z)` gives the standard at geometric altitude z (m) as { T, p, rho };
// `describe(z)` the readout's text there; `units()` the page's units now:
// for T, p, rho and Z, { unit, fromSi(x) }.
export function createProfile(canvas, readout, { state, describe, units, minAltitude, maxAltitude }) {
  const series = [
    { key: 'T', name: 'T', log: false, colour: '#c0392b' },
    { key: 'p', name: 'p', log: true, colour: '#1f6fb2' },
    { key: 'rho', name: 'ρ', log: true, colour: '#2e7d32' },
  ];
  const band = (low, high, n) => Array.from({ length: n }, (_, i) => low + (high - low) * (i / n));
  const heights = [...band(minAltitude, upperBoundary, samples.lower),
    ...band(upperBoundary, maxAltitude, samples.upper), maxAltitude];
  const points = heights.map((z) => state(z));

  let marker = null;  // m
  let pointer = null;  // m

  const ctx = canvas.getContext('2d');
  let width = 0;
  let height = 0;

  const plotHeight = () => height - margin.top - margin.bottom;
  const bottom = () => height - margin.bottom;
  // Two bands, each linear in altitude.
  function yOf(z) {
    const h = plotHeight();
    if (z <= upperBoundary) return bottom() - h * lowerShare * (z - minAltitude) / (upperBoundary - minAltitude);
    return bottom() - h * (lowerShare + (1 - lowerShare) * (z - upperBoundary) / (maxAltitude - upperBoundary));
  }
  function zOf(y) {
    const share = (bottom() - y) / plotHeight();
    if (share <= lowerShare) return minAltitude + (upperBoundary - minAltitude) * share / lowerShare;
    return upperBoundary + (maxAltitude - upperBoundary) * (share - lowerShare) / (1 - lowerShare);
  }
  const panelWidth = () => (width - margin.left - margin.right - gap * (series.length - 1)) / series.length;
  const panelLeft = (i) => margin.left + i * (panelWidth() + gap);

  // The altitude axis in the page's length unit: km for SI, thousands of
  // feet otherwise (the unit's own numbers would not fit the margin).
  function altitudeAxis() {
    const z = units().Z;
    const thousands = (m) => z.fromSi(m) / 1000;
    return { title: `Z (${z.unit === 'm' ? 'km' : `1000 ${z.unit}`})`, of: thousands };
  }

  // What the canvas shows, for a screen reader: its axes and their units.
  function describeAxes() {
    const u = units();
    const axis = altitudeAxis();
    canvas.setAttribute('aria-label', `${series.map((s) => `${s.name} (${u[s.key].unit})`).join(', ')} ` +
      `against ${axis.title}, -5 to 1000 km: -5 to 86 km on ${Math.round(lowerShare * 100)}% of the height; ` +
      'arrow keys move the readout');
  }

  // A line across every panel at altitude z, its label above it at the
  // right (`side` 'right') or the left end.
  function horizontal(z, colour, dash, label, side = 'right') {
    const y = yOf(z);
    ctx.save();
    ctx.strokeStyle = colour;
    ctx.setLineDash(dash);
    ctx.beginPath();
    ctx.moveTo(margin.left, y);
    ctx.lineTo(width - margin.right, y);
    ctx.stroke();
    if (label) {
      ctx.fillStyle = colour;
      ctx.textAlign = side;
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(label, side === 'right' ? width - margin.right - 2 : margin.left + 2, y - 3);
    }
    ctx.restore();
  }

  function draw() {
    const ratio = window.devicePixelRatio || 1;
    width = canvas.clientWidth;
    height = canvas.clientHeight;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.clearRect(0, 0, width, height);
    ctx.font = '11px system-ui, sans-serif';
    ctx.lineWidth = 1;
    const u = units();

    // The altitude axis: ticks of each band in its own step.
    const axis = altitudeAxis();
    ctx.fillStyle = '#333';
    ctx.textAlign = 'right';
    ctx.textBaseline = 'middle';
    const lowerEnds = [axis.of(minAltitude), axis.of(upperBoundary)];
    const upperEnds = [axis.of(upperBoundary), axis.of(maxAltitude)];
    const lowerTicks = ticks(lowerEnds[0], lowerEnds[1], niceStep(lowerEnds[1] - lowerEnds[0], 5));
    const upperStep = niceStep(upperEnds[1] - upperEnds[0], 3);
    const upperTicks = ticks(upperEnds[0] + upperStep / 2, upperEnds[1], upperStep);
    const metresPerTick = 1000 / axis.of(1000);  // metres per unit of the ticks
    for (const t of [...lowerTicks, ...upperTicks]) {
      const y = yOf(t * metresPerTick);
      ctx.fillText(String(Math.round(t * 1000) / 1000), margin.left - 4, y);
    }
    ctx.save();
    ctx.translate(10, margin.top + plotHeight() / 2);
    ctx.rotate(-Math.PI / 2);
    ctx.textAlign = 'center';
    ctx.fillText(axis.title, 0, 0);
    ctx.restore();

    series.forEach((s, i) => {
      const shown = u[s.key];
      // The curve in the shown unit, made again only when the unit changes.
      if (s.unit !== shown.unit) {
        s.unit = shown.unit;
        s.values = points.map((p) => {
          const v = shown.fromSi(p[s.key]);
          return s.log ? Math.log10(v) : v;
        });
        s.min = Math.min(...s.values);
        s.max = Math.max(...s.values);
      }
      const { values, min, max } = s;
      const left = panelLeft(i);
      const w = panelWidth();
      ctx.strokeStyle = '#bbb';
      ctx.strokeRect(left, margin.top, w, plotHeight());
      ctx.fillStyle = '#333';
      ctx.textAlign = 'center';
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(`${s.name} (${shown.unit})`, left + w / 2, margin.top - 8);
      ctx.textBaseline = 'top';
      const ends = s.log ? [`1e${Math.ceil(min)}`, `1e${Math.floor(max)}`]
        : [String(Math.round(min)), String(Math.round(max))];
      ctx.textAlign = 'left';
      ctx.fillText(ends[0], left + 2, height - margin.bottom + 4);
      ctx.textAlign = 'right';
      ctx.fillText(ends[1], left + w - 2, height - margin.bottom + 4);

      const xOf = (v) => left + (w * (v - min)) / (max - min || 1);
      ctx.strokeStyle = s.colour;
      ctx.lineWidth = 1.5;
      ctx.beginPath();
      values.forEach((v, k) => {
        const x = xOf(v);
        const y = yOf(heights[k]);
        if (k === 0) ctx.moveTo(x, y);
        else ctx.lineTo(x, y);
      });
      ctx.stroke();
      ctx.lineWidth = 1;
    });

    horizontal(upperBoundary, '#777', [4, 3], '86 km');
    if (marker !== null) horizontal(marker, '#000', [], 'here', 'left');
    if (pointer !== null) horizontal(pointer, '#8e44ad', [2, 2], '');
    describeAxes();
  }

  function show(z) {
    pointer = Math.min(maxAltitude, Math.max(minAltitude, z));
    readout.textContent = describe(pointer);
    draw();
  }

  canvas.addEventListener('pointermove', (e) => {
    const rect = canvas.getBoundingClientRect();
    const y = e.clientY - rect.top;
    if (y >= margin.top && y <= height - margin.bottom) show(zOf(y));
  });
  canvas.addEventListener('pointerdown', (e) => {
    const rect = canvas.getBoundingClientRect();
    show(zOf(e.clientY - rect.top));
  });
  canvas.addEventListener('keydown', (e) => {
    const step = e.shiftKey ? 10 * keyStep : keyStep;
    const from = pointer ?? marker ?? 0;
    if (e.key === 'ArrowUp') show(from + step);
    else if (e.key === 'ArrowDown') show(from - step);
    else return;
    e.preventDefault();
  });
  new ResizeObserver(draw).observe(canvas);

  return {
    setMarker(z) {
      marker = Number.isFinite(z) ? z : null;
      draw();
    },
    // The altitude (m) at a height on the canvas, px from its top.
    altitudeAt: (y) => zOf(y),
    redraw: draw,
  };
}
