// The inputs live in the address's query, so a reload or a shared link
// restores the page. Each input's key is its name in the form.

// Writes the form's inputs into the address without adding a history entry
// per keystroke.
export function saveToUrl(form, names) {
  const params = new URLSearchParams();
  for (const name of names) params.set(name, form.elements[name].value);
  const url = `${location.pathname}?${params}${location.hash}`;
  if (url !== `${location.pathname}${location.search}${location.hash}`)
    history.replaceState(null, '', url);
}

// Sets the inputs the address names; a select or radio group takes only a
// value it offers, so a hand-edited link cannot put the form in a state it
// has no control for.
export function loadFromUrl(form, names) {
  const params = new URLSearchParams(location.search);
  for (const name of names) {
    if (!params.has(name)) continue;
    const value = params.get(name);
    const element = form.elements[name];
    if (element instanceof RadioNodeList || element instanceof HTMLSelectElement) {
      const options = element instanceof HTMLSelectElement ? [...element.options] : [...element];
      if (options.some((o) => o.value === value)) element.value = value;
    } else {
      element.value = value;
    }
  }
}
