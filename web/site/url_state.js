// The inputs live in the address's query, so a reload or a shared link
// restores the page. Each input's key is its name in the form.

// The control called `name` in whichever of the forms has it.
function control(forms, name) {
  for (const form of forms) if (form.elements[name]) return form.elements[name];
  throw new Error(`no control named ${name}`);
}

// Writes the forms' inputs into the address without adding a history entry
// per keystroke.
export function saveToUrl(forms, names) {
  const params = new URLSearchParams();
  for (const name of names) params.set(name, control(forms, name).value);
  const url = `${location.pathname}?${params}${location.hash}`;
  if (url !== `${location.pathname}${location.search}${location.hash}`)
    history.replaceState(null, '', url);
}

// Sets the inputs the address names; a select or radio group takes only a
// value it offers, so a hand-edited link cannot put the form in a state it
// has no control for.
export function loadFromUrl(forms, names) {
  const params = new URLSearchParams(location.search);
  for (const name of names) {
    if (!params.has(name)) continue;
    const value = params.get(name);
    const element = control(forms, name);
    if (element instanceof RadioNodeList || element instanceof HTMLSelectElement) {
      const options = element instanceof HTMLSelectElement ? [...element.options] : [...element];
      if (options.some((o) => o.value === value)) element.value = value;
    } else {
      element.value = value;
    }
  }
}
