/*
 * Reads an engine object's state into an ordered list of key and value strings, and joins that
 * list into one line of text. The transform's values come first, then those of whichever
 * components the object has. Where several components could supply the same key, an if/else chain
 * picks one, so a key appears at most once.
 */
#include "app/console/object_props.h"

#include "app/console/text_format.h"
#include "engine/animation.h"
#include "engine/audio_source.h"
#include "engine/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace manja::app::console {

namespace {

std::string flag(bool on) {
  return on ? "1" : "0";
}

std::string texture_name(const engine::TexturePtr& t) {
  return t ? t->name : "none";
}

}  // namespace

std::vector<Prop> object_props(const engine::GameObject& obj) {
  const auto* t = obj.transform();
  std::vector<Prop> props = {
      {"name", obj.name()},
      {"active", flag(obj.active_self())},
      {"shown", flag(obj.active_in_hierarchy())},
      {"pos", format_vec3(t->position())},
      {"rot", format_vec3(t->euler_angles())},
      {"scale", format_vec3(t->local_scale())},
  };
  if (auto* rect = obj.get_component<engine::RectTransform>())
    props.push_back({"pivot", format_number(rect->pivot.x) + "," + format_number(rect->pivot.y)});
  if (auto* text = obj.get_component<engine::Text>()) props.push_back({"text", text->text()});
  auto* image = obj.get_component<engine::Image>();
  // Other image types get no fill key at all, so its absence means the image is not a filled one.
  if (image && image->type == engine::ImageType::Filled)
    props.push_back({"fill", format_number(image->fill_amount())});
  auto* slider = obj.get_component<engine::Slider>();
  if (slider) props.push_back({"value", format_number(slider->value())});
  // A button takes precedence over a slider here: an object with both reports the button's
  // interactable flag, yet still the slider's value.
  if (auto* button = obj.get_component<engine::Button>())
    props.push_back({"interactable", flag(button->interactable())});
  else if (slider)
    props.push_back({"interactable", flag(slider->interactable())});
  if (image)
    props.push_back({"image", texture_name(image->sprite)});
  else if (auto* raw = obj.get_component<engine::RawImage>())
    props.push_back({"image", texture_name(raw->texture)});
  // Audio comes before particles, and particles before animation. An object with a silent audio
  // source and a running animation therefore prints playing=0.
  auto* audio = obj.get_component<engine::AudioSource>();
  if (audio)
    props.push_back({"playing", flag(audio->is_playing())});
  else if (auto* particles = obj.get_component<engine::ParticleSystem>())
    props.push_back({"playing", flag(particles->is_playing())});
  else if (auto* anim = obj.get_component<engine::Animation>())
    props.push_back({"playing", flag(anim->is_playing())});
  if (audio) props.push_back({"volume", format_number(audio->volume())});
  return props;
}

std::string describe_object(const engine::GameObject& obj) {
  std::string line;
  for (auto& p : object_props(obj)) {
    if (!line.empty()) line += ' ';
    // Both forms escape line breaks, which keeps the whole description on one reply line. The text
    // is also quoted, so blanks inside it can't be mistaken for the gap before the next pair.
    line += p.key + "=" + (p.key == "text" ? json_quote(p.value) : single_line(p.value));
  }
  return line;
}

}  // namespace manja::app::console
