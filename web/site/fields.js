// Each field of the page reads its text through the library's one grammar
// of a typed quantity (airdata.readQuantity), as atmtable and the Python
// package read theirs; what it refuses, and why, is the library's sentence,
// shown beside the field as an alert.
import { airdata } from 'atmcalc';

export class FieldError extends Error {}

// The text of `element` as a quantity of `dimension`, a bare number in
// `bare` (a unit's spelling): the reading, or a FieldError saying what the
// field should hold. With a `meaning`, a bare number that is no plausible
// value of it (an altimeter setting, an air temperature, a dewpoint) is
// refused with the library's sentence, which names a unit it makes sense in.
export function readField(element, dimension, bare, label, meaning = undefined) {
  const text = element.value;
  const read = airdata.readQuantity(text, dimension, bare, meaning);
  let problem = '';
  if (!airdata.isOk(read)) problem = refusal(`${label} “${text.trim()}”`, read.status, read.message);
  else if (read.message !== '') problem = `${label}: ${read.message}`;
  mark(element, problem);
  if (problem !== '') throw new FieldError(problem);
  return read;
}

// What the page says of a refusal: what was refused, the library's name of
// its status, and what is allowed: `allowed`, or else the catalogue's
// sentence of that airdata status.
export function refusal(what, status, allowed = undefined) {
  const sentence = allowed ?? airdata.catalogue.airdataStatus.find((e) => e.name === status).sentence;
  return `${what}: ${status}; allowed: ${sentence}.`;
}

// Shows `problem` beside the field (its alert, #<id>-alert), or clears it.
export function mark(element, problem) {
  const alert = document.getElementById(`${element.id}-alert`);
  if (alert) {
    alert.textContent = problem;
    alert.hidden = problem === '';
  }
  if (problem === '') element.removeAttribute('aria-invalid');
  else element.setAttribute('aria-invalid', 'true');
}
