// The profile: temperature, pressure and density (the last two on
// logarithmic scales) against geometric altitude over the whole standard,
// drawn on a canvas, with the current altitude and the 86 km boundary
// marked, and a readout where the pointer (or the arrow keys) points.

const upperBoundary = 86000;  // m, where the standard's upper atmosphere begins
const samples = 600;
const margin = { left: 46, right: 8, top: 22, bottom: 26 };
const gap = 10;  // between panels, px
const keyStep = 1000;  // m per arrow key press (10 km with Shift)

// `state(z)` gives the standard at geometric altitude z (m) as { T, p, rho };
// `describe(z)` the readout's text there.
export function createProfile(canvas, readout, { state, describe, minAltitude, maxAltitude }) {
  const series = [
    { key: 'T', label: 'T (K)', log: false, colour: '#c0392b' },
    { key: 'p', label: 'p (Pa)', log: true, colour: '#1f6fb2' },
    { key: 'rho', label: 'ρ (kg/m³)', log: true, colour: '#2e7d32' },
  ];
  const heights = Array.from({ length: samples + 1 },
    (_, i) => minAltitude + (maxAltitude - minAltitude) * (i / samples));
  const points = heights.map((z) => state(z));
  for (const s of series) {
    const values = points.map((p) => (s.log ? Math.log10(p[s.key]) : p[s.key]));
    s.values = values;
    s.min = Math.min(...values);
    s.max = Math.max(...values);
  }

  let marker = null;  // m
  let pointer = null;  // m

  const ctx = canvas.getContext('2d');
  let width = 0;
  let height = 0;

  const plotHeight = () => height - margin.top - margin.bottom;
  const yOf = (z) => margin.top + plotHeight() * (1 - (z - minAltitude) / (maxAltitude - minAltitude));
  const zOf = (y) => minAltitude + (maxAltitude - minAltitude) * (1 - (y - margin.top) / plotHeight());
  const panelWidth = () => (width - margin.left - margin.right - gap * (series.length - 1)) / series.length;
  const panelLeft = (i) => margin.left + i * (panelWidth() + gap);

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

    // The altitude axis, in km.
    ctx.fillStyle = '#333';
    ctx.textAlign = 'right';
    ctx.textBaseline = 'middle';
    for (let km = 0; km <= 1000; km += 200) {
      ctx.fillText(String(km), margin.left - 4, yOf(km * 1000));
    }
    ctx.save();
    ctx.translate(10, margin.top + plotHeight() / 2);
    ctx.rotate(-Math.PI / 2);
    ctx.textAlign = 'center';
    ctx.fillText('Z (km)', 0, 0);
    ctx.restore();

    series.forEach((s, i) => {
      const left = panelLeft(i);
      const w = panelWidth();
      ctx.strokeStyle = '#bbb';
      ctx.strokeRect(left, margin.top, w, plotHeight());
      ctx.fillStyle = '#333';
      ctx.textAlign = 'center';
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(s.label, left + w / 2, margin.top - 8);
      ctx.textBaseline = 'top';
      const ends = s.log ? [`1e${Math.ceil(s.min)}`, `1e${Math.floor(s.max)}`]
        : [String(Math.round(s.min)), String(Math.round(s.max))];
      ctx.textAlign = 'left';
      ctx.fillText(ends[0], left + 2, height - margin.bottom + 4);
      ctx.textAlign = 'right';
      ctx.fillText(ends[1], left + w - 2, height - margin.bottom + 4);

      const xOf = (v) => left + (w * (v - s.min)) / (s.max - s.min || 1);
      ctx.strokeStyle = s.colour;
      ctx.lineWidth = 1.5;
      ctx.beginPath();
      s.values.forEach((v, k) => {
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
  };
}
